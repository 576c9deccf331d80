#pragma once

#include <QWidget>

namespace tarnwell {

class OopsContent;

// The no-access screen on a phone: 30-pixel side margins, the top fifth empty, the column
// left-aligned with the Back button 150 below the sentence and no contact message.
class MobileOopsScreen : public QWidget {
    Q_OBJECT
public:
    explicit MobileOopsScreen(QWidget* parent = nullptr);

    OopsContent* content() const { return content_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    OopsContent* content_;
};

}  // namespace tarnwell
