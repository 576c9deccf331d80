#pragma once

#include "external_login_state_content.h"

namespace tarnwell {

// The raised card of the portrait welcome screen, following the sign-in state; a spinner while
// the sign-in runs.
class TabletPortraitExternalLoginDialog : public ExternalLoginStateContent {
    Q_OBJECT
public:
    static constexpr int kWidth = 420;
    static constexpr int kHeight = 360;

    TabletPortraitExternalLoginDialog(ExternalLoginSources sources, QWidget* parent);

protected:
    QWidget* buildProgress() override;
};

}  // namespace tarnwell
