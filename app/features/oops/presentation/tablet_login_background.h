#pragma once

#include <QString>

namespace tarnwell {

// The background image that the tablet no-access screens share with the sign-in screen.
inline const QString kTabletLoginBackground =
    QStringLiteral("assets/images/login/tablet/login_tablet_background.png");

}  // namespace tarnwell
