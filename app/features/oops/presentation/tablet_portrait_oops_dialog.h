#pragma once

#include <QFrame>

namespace tarnwell {

class OopsContent;

// The raised card of the portrait no-access screen, 400 by 400, its column left-aligned with
// the Back button 100 below the contact message.
class TabletPortraitOopsDialog : public QFrame {
    Q_OBJECT
public:
    static constexpr int kSide = 400;

    explicit TabletPortraitOopsDialog(QWidget* parent = nullptr);

    OopsContent* content() const { return content_; }

private:
    OopsContent* content_;
};

}  // namespace tarnwell
