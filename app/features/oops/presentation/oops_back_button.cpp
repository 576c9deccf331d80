/*
 * Hands the sign-out to the authentication state holder found from this widget's place in the tree
 * and does no navigation itself.
 */
#include "oops_back_button.h"

#include <QDebug>

#include "core/presentation/app/i_authentication_state_source.h"
#include "core/presentation/app/top_level_blocs.h"
#include "oops_texts.h"

namespace tarnwell {

OopsBackButton::OopsBackButton(QWidget* parent)
    : FigmaRoundButtonLarge(parent, OopsTexts::kBack, [this] { signOut(); },
                            {.fontWeight = QFont::DemiBold}) {
    setObjectName(QStringLiteral("oopsBackButton"));
}

void OopsBackButton::signOut() {
    TopLevelBlocs* blocs = TopLevelBlocs::of(this);
    // The holder is looked up at the press, not at construction; without one the press only logs a
    // warning and the user stays here.
    if (blocs == nullptr || !blocs->has<IAuthenticationStateSource>()) {
        qWarning() << "No sign-in state holder to sign out with";
        return;
    }
    blocs->get<IAuthenticationStateSource>()->requestLogout();
}

}  // namespace tarnwell
