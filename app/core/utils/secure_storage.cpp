/*
 * Forwards reads, writes and removals of secrets as method calls on a platform channel and waits
 * for each reply. No secret is cached here. Callers share one handle held in a function-local
 * static.
 */
#include "secure_storage.h"

#include "core/platform/platform_channel.h"

namespace tarnwell {

namespace {

std::shared_ptr<ISecureStorage>& installedStorage() {
    static std::shared_ptr<ISecureStorage> storage;
    return storage;
}

}  // namespace

std::shared_ptr<ISecureStorage> SecureStorage::instance() {
    // Tested on each call, so that after setInstance(nullptr) the next call makes a new
    // SecureStorage.
    if (!installedStorage()) {
        installedStorage() = std::make_shared<SecureStorage>();
    }
    return installedStorage();
}

void SecureStorage::setInstance(std::shared_ptr<ISecureStorage> storage) {
    installedStorage() = std::move(storage);
}

QCoro::Task<std::optional<QString>> SecureStorage::read(QString key) {
    // Arguments are built before the co_await: GCC 12 rejects string literals inside it.
    const std::string method = "read";
    Json arguments{{"key", key}};
    const Json value = co_await PlatformChannel(kChannel).invoke(method, std::move(arguments));
    // A null reply becomes an empty optional; any other reply is converted to text.
    if (value.is_null()) {
        co_return std::nullopt;
    }
    co_return value.get<QString>();
}

QCoro::Task<void> SecureStorage::write(QString key, QString value) {
    const std::string method = "write";
    Json arguments{{"key", key}, {"value", value}};
    co_await PlatformChannel(kChannel).invoke(method, std::move(arguments));
}

QCoro::Task<void> SecureStorage::remove(QString key) {
    // The channel's name for this call is "delete", unlike the C++ method.
    const std::string method = "delete";
    Json arguments{{"key", key}};
    co_await PlatformChannel(kChannel).invoke(method, std::move(arguments));
}

}  // namespace tarnwell
