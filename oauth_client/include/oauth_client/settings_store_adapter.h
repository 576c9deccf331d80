#pragma once

#include "oauth_client/i_settings_store.h"

namespace tarnwell::oauth {

// Lends the client a settings store of the application's that has the same two operations. The
// store must outlive the adapter.
template <typename Store>
class SettingsStoreAdapter final : public ISettingsStore {
public:
    explicit SettingsStoreAdapter(Store& store) : store_(store) {}

    bool containsKey(const QString& key) const override { return store_.containsKey(key); }
    void setBool(const QString& key, bool value) override { store_.setBool(key, value); }

private:
    Store& store_;
};

}  // namespace tarnwell::oauth
