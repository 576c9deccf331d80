#pragma once

#include "external_login_state_content.h"

namespace tarnwell {

// The right part of the landscape welcome screen, following the sign-in state; a spinner while
// the sign-in runs.
class TabletLandscapeExternalLoginScreenContent : public ExternalLoginStateContent {
    Q_OBJECT
public:
    TabletLandscapeExternalLoginScreenContent(ExternalLoginSources sources, QWidget* parent);

protected:
    QWidget* buildProgress() override;
};

}  // namespace tarnwell
