#pragma once

#include <QString>
#include <QUrl>

namespace tarnwell::oauth {

// The redirect address, recognised by scheme, host and port: an address on the same host but
// another port is somebody else's.
class RedirectAddress {
public:
    explicit RedirectAddress(const QString& address);

    const QUrl& url() const { return url_; }
    bool matches(const QUrl& address) const;

private:
    QUrl url_;
};

}  // namespace tarnwell::oauth
