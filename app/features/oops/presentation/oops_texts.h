/*
 * Holds the fixed strings that the title, sentence, contact message and Back button read.
 */
#pragma once

#include <QString>

namespace tarnwell {

// The texts of the no-access screen.
struct OopsTexts {
    static inline const QString kTitle = QStringLiteral("Oops");
    static inline const QString kSentence =
        QStringLiteral("It looks like you have no permissions set up.");
    // The lead and tail carry no outer spaces; the message widget adds them around the link.
    static inline const QString kContactLead =
        QStringLiteral("Please contact your Loomhold administrator at");
    static inline const QString kContactTail = QStringLiteral("to request access.");
    static inline const QString kBack = QStringLiteral("Back");
};

}  // namespace tarnwell
