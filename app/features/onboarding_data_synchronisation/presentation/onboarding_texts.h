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
};

}  // namespace tarnwell
