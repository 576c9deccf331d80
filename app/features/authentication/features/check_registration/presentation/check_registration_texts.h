/*
 * Holds the wording of the check's pages as inline constants, one object each for the whole
 * program.
 */
#pragma once

#include <QString>

namespace tarnwell {

// The texts of the registration check and the initial-synchronisation check.
struct CheckRegistrationTexts {
    static inline const QString kWaiting = QStringLiteral("Checking user registration...");
    // The trailing space belongs to the text, since the pages append the name, oid or message
    // directly.
    static inline const QString kCheckingFor = QStringLiteral("Checking registration for user: ");
    static inline const QString kUserOid = QStringLiteral("User OID: ");
    static inline const QString kCheckFailed =
        QStringLiteral("Checking registration in db failed: ");
    static inline const QString kCheckingDataSync = QStringLiteral("Checking initial data sync...");
    static inline const QString kError = QStringLiteral("Error ");
};

}  // namespace tarnwell
