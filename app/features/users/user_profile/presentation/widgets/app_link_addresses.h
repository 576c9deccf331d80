#pragma once

#include <QString>

#include "tarnwell/app_build_settings.h"

namespace tarnwell {

// The addresses of the account tab's links, set per build.
struct AppLinkAddresses {
    static inline const QString kTestTermsOfUse =
        QString::fromUtf8(build_settings::kTestTermsOfUseUrl);
    static inline const QString kTermsOfUse = QString::fromUtf8(build_settings::kTermsOfUseUrl);
    static inline const QString kTestPrivacyPolicy =
        QString::fromUtf8(build_settings::kTestPrivacyPolicyUrl);
    static inline const QString kPrivacyPolicy =
        QString::fromUtf8(build_settings::kPrivacyPolicyUrl);
};

}  // namespace tarnwell
