#pragma once

#include <QWidget>

#include "external_login_sources.h"

namespace tarnwell {

class CoverImage;
class TabletPortraitExternalLoginDialog;

// The welcome screen on a tablet in portrait: the background picture over the whole screen and
// the card centred on it.
class TabletPortraitExternalLoginScreen : public QWidget {
    Q_OBJECT
public:
    TabletPortraitExternalLoginScreen(ExternalLoginSources sources, QWidget* parent = nullptr);

    CoverImage* image() const { return image_; }
    TabletPortraitExternalLoginDialog* dialog() const { return dialog_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CoverImage* image_;
    TabletPortraitExternalLoginDialog* dialog_;
};

}  // namespace tarnwell
