/*
 * Keeps boolean settings in a map open to the tests; setting a key again replaces its value, and a
 * stored false still counts as contained.
 */
#pragma once

#include <QMap>

#include "oauth_client/i_settings_store.h"

namespace tarnwell::oauth::testing {

class MemorySettingsStore final : public ISettingsStore {
public:
    QMap<QString, bool> values;

    bool containsKey(const QString& key) const override { return values.contains(key); }
    void setBool(const QString& key, bool value) override { values.insert(key, value); }
};

}  // namespace tarnwell::oauth::testing
