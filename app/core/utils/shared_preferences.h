#pragma once

#include <QString>
#include <optional>

#include "json.h"

namespace tarnwell {

// The key-value settings store: one JSON file in the support folder, written again after every
// change.
class SharedPreferences {
public:
    static constexpr const char* kFileName = "shared_preferences.json";

    static SharedPreferences& instance();

    // Reads the store of the folder; a missing file is an empty store. A damaged one is moved
    // aside as "shared_preferences.json.damaged-<UTC time>" and the store starts empty; one
    // that cannot be read or moved throws.
    void load(const QString& folder);
    bool isLoaded() const { return loaded_; }
    // For tests: forgets the store without touching its file.
    void unload();

    std::optional<QString> getString(const QString& key) const;
    // Integers and decimals stay apart: an integer is not read from a decimal entry.
    std::optional<qint64> getInt(const QString& key) const;
    std::optional<double> getDouble(const QString& key) const;
    std::optional<bool> getBool(const QString& key) const;
    bool containsKey(const QString& key) const;

    // Writing to a store that is not loaded throws std::logic_error.
    void setString(const QString& key, const QString& value);
    void setInt(const QString& key, qint64 value);
    void setDouble(const QString& key, double value);
    void setBool(const QString& key, bool value);
    void remove(const QString& key);

private:
    const Json* find(const QString& key) const;
    void set(const QString& key, Json value);
    void save() const;
    void setDamagedFileAside() const;

    QString path_;
    Json values_ = Json::object();
    bool loaded_ = false;
};

}  // namespace tarnwell
