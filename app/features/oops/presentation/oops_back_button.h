#pragma once

#include "core/presentation/widgets/buttons/figma_round_button_large.h"

namespace tarnwell {

// "Back" on the no-access screen: asks the sign-in state holder to sign the user out; the
// root's sign-in listener then shows the welcome screen.
class OopsBackButton : public FigmaRoundButtonLarge {
    Q_OBJECT
public:
    explicit OopsBackButton(QWidget* parent = nullptr);

private:
    void signOut();
};

}  // namespace tarnwell
