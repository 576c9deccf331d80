/*
 * Keeps one JSON object in memory and mirrors it to a file. The constructor loads the file once,
 * lookups are answered from memory, and a write or removal changes memory first and then rewrites
 * the whole file. A plain static pointer shares one store and does not own it.
 */
#include "persisted_state_store.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "core/error/exception.h"

namespace tarnwell {

namespace {

PersistedStateStore* currentStore = nullptr;

}  // namespace

PersistedStateStore* PersistedStateStore::installed() {
    return currentStore;
}

void PersistedStateStore::install(PersistedStateStore* store) {
    currentStore = store;
}

PersistedStateStore::PersistedStateStore(const QString& folder)
    : path_(QDir(folder).filePath(QString::fromLatin1(kFileName))) {
    QFile file(path_);
    if (file.open(QIODevice::ReadOnly)) {
        // With exceptions switched off, malformed text gives a discarded value, which is not an
        // object, so states_ stays the empty object.
        Json stored = Json::parse(file.readAll().toStdString(), nullptr, false);
        if (stored.is_object()) {
            states_ = std::move(stored);
        }
    }
}

std::optional<Json> PersistedStateStore::read(const QString& key) const {
    auto found = states_.find(key.toStdString());
    return found == states_.end() ? std::nullopt : std::optional<Json>(*found);
}

void PersistedStateStore::write(const QString& key, Json state) {
    states_[key.toStdString()] = std::move(state);
    save();
}

void PersistedStateStore::remove(const QString& key) {
    states_.erase(key.toStdString());
    save();
}

void PersistedStateStore::save() const {
    // QSaveFile replaces the old file only at commit, so a failed save leaves the previous
    // contents; the change in memory stays.
    QSaveFile file(path_);
    const std::string text = states_.dump();
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) < 0
        || !file.commit()) {
        throw Exception(QStringLiteral("The state store %1 cannot be written").arg(path_));
    }
}

}  // namespace tarnwell
