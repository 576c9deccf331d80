#pragma once

#include "external_login_state_content.h"

namespace tarnwell {

// The phone's block: the greeting, the text "Authenticating..." while the sign-in runs, the
// login error or the registration check.
class MobileExternalLoginScreenContent : public ExternalLoginStateContent {
    Q_OBJECT
public:
    MobileExternalLoginScreenContent(ExternalLoginSources sources, QWidget* parent);

protected:
    QWidget* buildProgress() override;
};

}  // namespace tarnwell
