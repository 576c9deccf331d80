#pragma once

#include <QWidget>

namespace tarnwell {

class CoverImage;
class TabletPortraitOopsDialog;

// The no-access screen on a tablet in portrait: the background image over the whole screen
// and the card over it, 80 from the top with 30-pixel side margins.
class TabletPortraitOopsScreen : public QWidget {
    Q_OBJECT
public:
    explicit TabletPortraitOopsScreen(QWidget* parent = nullptr);

    CoverImage* image() const { return image_; }
    TabletPortraitOopsDialog* dialog() const { return dialog_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CoverImage* image_;
    TabletPortraitOopsDialog* dialog_;
};

}  // namespace tarnwell
