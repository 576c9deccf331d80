/*
 * Turns the requested number of bytes from the system's random generator into unpadded base64url
 * text; 16 bytes, for example, give 22 characters.
 */
#include "oauth_client/random_text.h"

#include <QByteArray>
#include <QRandomGenerator>

namespace tarnwell::oauth {

QString randomUrlSafeText(int byteCount) {
    QByteArray bytes(byteCount, Qt::Uninitialized);
    for (char& byte : bytes) {
        byte = static_cast<char>(QRandomGenerator::system()->bounded(256));
    }
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

}  // namespace tarnwell::oauth
