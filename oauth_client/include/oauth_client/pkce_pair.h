#pragma once

#include <QString>

namespace tarnwell::oauth {

// Proof key for one code exchange: the verifier stays here, its S256 challenge goes with the
// authorize request, so a code taken on the way is of no use without the verifier.
struct PkcePair {
    static constexpr const char* kMethod = "S256";

    QString verifier;
    QString challenge;

    static PkcePair generate();
    // base64url(SHA-256(verifier)) without padding.
    static QString challengeFor(const QString& verifier);
};

}  // namespace tarnwell::oauth
