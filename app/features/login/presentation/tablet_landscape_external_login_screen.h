#pragma once

#include <QWidget>

#include "external_login_sources.h"

namespace tarnwell {

class CoverImage;
class TabletLandscapeExternalLoginScreenContent;

// The welcome screen on a tablet in landscape: the background picture in the left 7 of 10
// parts, the content in the right 3.
class TabletLandscapeExternalLoginScreen : public QWidget {
    Q_OBJECT
public:
    TabletLandscapeExternalLoginScreen(ExternalLoginSources sources, QWidget* parent = nullptr);

    CoverImage* image() const { return image_; }
    TabletLandscapeExternalLoginScreenContent* content() const { return content_; }

private:
    CoverImage* image_;
    TabletLandscapeExternalLoginScreenContent* content_;
};

}  // namespace tarnwell
