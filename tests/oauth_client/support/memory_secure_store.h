/*
 * Keeps secrets in a map that tests can fill and inspect directly, behind the coroutine interface
 * of the secure store.
 */
#pragma once

#include <QMap>
#include <stdexcept>

#include "oauth_client/i_secure_store.h"

namespace tarnwell::oauth::testing {

// Secure storage in memory, counting writes; it can be told to fail its writes.
class MemorySecureStore final : public ISecureStore {
public:
    QMap<QString, QString> entries;
    int writes = 0;
    bool failWrites = false;

    [[nodiscard]] QCoro::Task<std::optional<QString>> read(QString key) override {
        std::optional<QString> value;
        // Tells a missing key, which gives no value, from a stored empty text.
        if (entries.contains(key)) {
            value = entries.value(key);
        }
        co_return value;
    }
    [[nodiscard]] QCoro::Task<void> write(QString key, QString value) override {
        // Fails before anything changes, so a refused write is neither counted nor stored.
        if (failWrites) {
            throw std::runtime_error("the secure store refused the write");
        }
        ++writes;
        entries.insert(key, value);
        co_return;
    }
    [[nodiscard]] QCoro::Task<void> remove(QString key) override {
        // Removing an absent key does nothing; removals are not counted and ignore failWrites.
        entries.remove(key);
        co_return;
    }
};

}  // namespace tarnwell::oauth::testing
