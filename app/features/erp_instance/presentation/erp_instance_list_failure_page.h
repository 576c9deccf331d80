#pragma once

#include <QWidget>

#include "core/presentation/widgets/buttons/try_again_or_sign_out.h"

namespace tarnwell {

// What the picker shows when no instance can be registered from it, for now: the reason,
// centred, over the ways on (the list fetched again, or the sign-out to the welcome screen).
class ErpInstanceListFailurePage : public QWidget {
    Q_OBJECT
public:
    ErpInstanceListFailurePage(const QString& text, TryAgainOrSignOut::Actions actions,
                               QWidget* parent = nullptr);
};

}  // namespace tarnwell
