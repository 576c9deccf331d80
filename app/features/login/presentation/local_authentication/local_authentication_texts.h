/*
 * Holds the captions of the local authentication choice as inline static members, which several
 * source files can include while the program keeps one instance of each string.
 */
#pragma once

#include <QString>

namespace tarnwell {

// The texts of the local authentication screen.
struct LocalAuthenticationTexts {
    static inline const QString kTitle = QStringLiteral("Final Step");
    static inline const QString kPrompt =
        QStringLiteral("Select how you wish to authenticate in the future:");
    static inline const QString kFingerprint = QStringLiteral("Fingerprint");
    static inline const QString kFaceId = QStringLiteral("Face ID");
    static inline const QString kPinNumber = QStringLiteral("PIN number");
};

}  // namespace tarnwell
