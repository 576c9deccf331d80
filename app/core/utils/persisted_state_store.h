#pragma once

#include <QString>
#include <optional>

#include "json.h"

namespace tarnwell {

// Where state holders with persisted state keep their last state: one JSON file in the support
// folder, one entry per state holder.
class PersistedStateStore {
public:
    static constexpr const char* kFileName = "persisted_state.json";

    // The store every state holder with persisted state uses; null until start-up opens it.
    static PersistedStateStore* installed();
    static void install(PersistedStateStore* store);

    // A missing or damaged file is an empty store: losing a remembered state only costs the
    // user a fresh start of that holder.
    explicit PersistedStateStore(const QString& folder);

    std::optional<Json> read(const QString& key) const;
    void write(const QString& key, Json state);
    void remove(const QString& key);

private:
    void save() const;

    QString path_;
    Json states_ = Json::object();
};

}  // namespace tarnwell
