#pragma once

#include <QString>

namespace tarnwell::oauth {

// The key-value settings store (shared preferences), as far as the client needs it. Failures
// throw.
class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;

    virtual bool containsKey(const QString& key) const = 0;
    virtual void setBool(const QString& key, bool value) = 0;
};

}  // namespace tarnwell::oauth
