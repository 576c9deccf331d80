/*
 * Writes fields as form-encoded text, as in the query of the authorize address. join() keeps the
 * fields in the order given and passes each value through encodeComponent().
 */
#include "oauth_client/form_encoding.h"

#include <QStringList>

namespace tarnwell::oauth {

namespace {

bool staysAsItIs(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z')
           || (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_'
           || byte == '~';
}

}  // namespace

QString FormEncoding::encodeComponent(const QString& text) {
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    QString encoded;
    // Encoding works on UTF-8 bytes, so a character beyond ASCII gives several escapes: "é" is C3
    // A9 and becomes "%C3%A9".
    for (const char byte : text.toUtf8()) {
        if (staysAsItIs(byte)) {
            encoded += QLatin1Char(byte);
        } else if (byte == ' ') {
            encoded += QLatin1Char('+');
        } else {
            // Where char is signed, byte C3 is negative, and shifting it without this cast would
            // index outside hexDigits.
            const auto value = static_cast<unsigned char>(byte);
            encoded += QLatin1Char('%');
            encoded += QLatin1Char(hexDigits[value >> 4]);
            encoded += QLatin1Char(hexDigits[value & 0x0F]);
        }
    }
    return encoded;
}

QString FormEncoding::join(const FormFields& fields) {
    QStringList items;
    for (const auto& [name, value] : fields) {
        // Only the value is encoded, so names must consist of characters that need no escape.
        items << name + QLatin1Char('=') + encodeComponent(value);
    }
    return items.join(QLatin1Char('&'));
}

}  // namespace tarnwell::oauth
