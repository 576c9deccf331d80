/*
 * Holds the fixed English texts of the account tab in one place, so that the row widgets, the
 * links and the test section share them.
 */
#pragma once

#include <QString>

namespace tarnwell {

// The texts of the account tab.
struct UserAccountTexts {
    static inline const QString kErpInstance = QStringLiteral("ERP instance");
    static inline const QString kSupportCode = QStringLiteral("Support Code");
    static inline const QString kAppVersion = QStringLiteral("App Version");
    static inline const QString kBuildId = QStringLiteral("Build Id");
    // Not a text to show: BuildIDWidget compares the build id with it and hides the row on a
    // match.
    static inline const QString kHiddenBuildId = QStringLiteral("999");
    static inline const QString kSignOut = QStringLiteral("Sign out");
    static inline const QString kChangeEnvironment = QStringLiteral("Change environment");
    static inline const QString kTermsOfUse = QStringLiteral("Terms of use");
    static inline const QString kPrivacyPolicy = QStringLiteral("Privacy policy");
    static inline const QString kTestOptions = QStringLiteral("Test Options");
    // The leading space matters, because the heading appends this directly to kTestOptions.
    static inline const QString kTestOptionsNote = QStringLiteral(" (will not be in the prod app)");
};

}  // namespace tarnwell
