#pragma once

#include <QWidget>

namespace tarnwell {

class CoverImage;
class TabletLandscapeOopsScreenContent;

// The no-access screen on a tablet in landscape: the background image in the left 70 %, the
// content in the right 30 %.
class TabletLandscapeOopsScreen : public QWidget {
    Q_OBJECT
public:
    explicit TabletLandscapeOopsScreen(QWidget* parent = nullptr);

    CoverImage* image() const { return image_; }
    TabletLandscapeOopsScreenContent* content() const { return content_; }

private:
    CoverImage* image_;
    TabletLandscapeOopsScreenContent* content_;
};

}  // namespace tarnwell
