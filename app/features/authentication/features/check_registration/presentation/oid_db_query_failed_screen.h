#pragma once

#include <QWidget>

#include "core/presentation/widgets/buttons/try_again_or_sign_out.h"

namespace tarnwell {

// The check failed: a spinner and the failure's message, centred, and below them the ways on:
// the check again, or the sign-out to the welcome screen. Nothing stored is removed by either.
class OidDbQueryFailedScreen : public QWidget {
    Q_OBJECT
public:
    OidDbQueryFailedScreen(const QString& message, TryAgainOrSignOut::Actions actions,
                           QWidget* parent = nullptr);
};

}  // namespace tarnwell
