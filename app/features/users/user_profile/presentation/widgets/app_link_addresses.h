#pragma once

#include <QString>

namespace tarnwell {

// The addresses of the account tab's links: fixed paths on the public document service.
struct AppLinkAddresses {
    static inline const QString kDocumentHost = QStringLiteral("https://docs.loomhold.com");

    static inline const QString kTestTermsOfUse =
        kDocumentHost + QStringLiteral("/public/loomhold/artefacts/orvale-test-terms-of-use.html");
    static inline const QString kTermsOfUse =
        kDocumentHost + QStringLiteral("/public/loomhold/artefacts/orvale-terms-of-use.html");
    static inline const QString kTestPrivacyPolicy =
        kDocumentHost
        + QStringLiteral("/public/loomhold/artefacts/orvale-test-privacy-policy.html");
    static inline const QString kPrivacyPolicy =
        kDocumentHost + QStringLiteral("/public/loomhold/artefacts/orvale-privacy-policy.html");
};

}  // namespace tarnwell
