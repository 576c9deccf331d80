#pragma once

#include <QUrl>

namespace tarnwell::plugins {

// An address's scheme, host and port: every address that shares them is blocked.
class BlockedOrigin {
public:
    explicit BlockedOrigin(QUrl address) : address_(std::move(address)) {}

    bool matches(const QUrl& address) const;

private:
    QUrl address_;
};

}  // namespace tarnwell::plugins
