#pragma once

#include <QWidget>

namespace tarnwell {

class OopsContent;

// The right part of the landscape no-access screen: 30-pixel side margins, the top fifth
// empty, the column right-aligned with the Back button 100 below the contact message.
class TabletLandscapeOopsScreenContent : public QWidget {
    Q_OBJECT
public:
    explicit TabletLandscapeOopsScreenContent(QWidget* parent = nullptr);

    OopsContent* content() const { return content_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    OopsContent* content_;
};

}  // namespace tarnwell
