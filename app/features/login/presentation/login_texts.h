#pragma once

#include <QString>

namespace tarnwell {

// The texts of the welcome and sign-in screens.
struct LoginTexts {
    static inline const QString kTitle = QStringLiteral("Welcome!");
    static inline const QString kSubtitle = QStringLiteral("Please sign in to get started.");
    static inline const QString kSignIn = QStringLiteral("Sign In");
    static inline const QString kAuthenticating = QStringLiteral("Authenticating...");
};

}  // namespace tarnwell
