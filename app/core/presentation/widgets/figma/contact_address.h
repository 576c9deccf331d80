#pragma once

#include <QUrl>

class QObject;

namespace tarnwell {

// The addresses that phone and e-mail links open. The value becomes the address's path as it
// stands (after lower-casing when asked), so no value can add a host, a query or a scheme.
class ContactAddress {
public:
    static QUrl mailto(const QString& address, bool lowerCased);
    static QUrl tel(const QString& number, bool lowerCased);
    // Asks the url opener to open it once; its answer is not looked at.
    static void open(QObject* owner, const QUrl& address);
};

}  // namespace tarnwell
