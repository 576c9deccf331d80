#pragma once

#include <QString>

namespace tarnwell {

// The texts of the first-run synchronisation screen.
struct OnboardingTexts {
    static inline const QString kTitle = QStringLiteral("Set up my Database");
    static inline const QString kText =
        QStringLiteral("Please synchronise your data now for seamless field operations.");
    static inline const QString kNext = QStringLiteral("Next");
    static inline const QString kSkip = QStringLiteral("Skip");
    // The failure line of a run whose every task succeeded but whose end could not be stored.
    static inline const QString kNotRecorded =
        QStringLiteral("The end of the synchronisation could not be stored.");
};

}  // namespace tarnwell
