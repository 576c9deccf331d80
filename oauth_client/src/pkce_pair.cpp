/*
 * Makes the verifier and the challenge for one code exchange: random text is the verifier, and its
 * hash gives the challenge.
 */
#include "oauth_client/pkce_pair.h"

#include <QCryptographicHash>

#include "oauth_client/random_text.h"

namespace tarnwell::oauth {

namespace {

// 32 bytes give the 43 characters the verifier needs at the least.
constexpr int kVerifierBytes = 32;

}  // namespace

PkcePair PkcePair::generate() {
    PkcePair pair;
    pair.verifier = randomUrlSafeText(kVerifierBytes);
    pair.challenge = challengeFor(pair.verifier);
    return pair;
}

QString PkcePair::challengeFor(const QString& verifier) {
    // The hash covers the verifier's text, not the random bytes behind it; that text is ASCII, so
    // toLatin1() loses nothing.
    const QByteArray digest =
        QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256);
    return QString::fromLatin1(
        digest.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

}  // namespace tarnwell::oauth
