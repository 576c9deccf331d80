/*
 * Keeps the settings in memory as one JSON object and mirrors it to disk. load() must come first:
 * it fills values_ from the file or leaves it empty, and only then sets loaded_, which remove()
 * and the setters check. Reads go through find() and never touch the disk, while each change ends
 * in save(), which writes the whole object again. A getter gives nothing when the key is absent or
 * its entry has another JSON type.
 */
#include "shared_preferences.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <stdexcept>

#include "core/error/exception.h"

namespace tarnwell {

SharedPreferences& SharedPreferences::instance() {
    static SharedPreferences preferences;
    return preferences;
}

void SharedPreferences::load(const QString& folder) {
    path_ = QDir(folder).filePath(QString::fromLatin1(kFileName));
    values_ = Json::object();
    // Emptied before the file is looked at, so nothing from a folder loaded earlier survives when
    // this one has no file.
    QFile file(path_);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            throw Exception(QStringLiteral("The settings store %1 cannot be read").arg(path_));
        }
        // Through QString, so bytes that are not UTF-8 are replaced, not refused.
        const std::string text = QString::fromUtf8(file.readAll()).toStdString();
        // Closed before the file may be renamed below, as Windows refuses to rename a file that is
        // still open.
        file.close();
        // Without exceptions a syntax error gives a discarded value, which is no object. An empty
        // file, broken text and valid JSON such as [1] therefore all take the damaged path.
        Json stored = Json::parse(text, nullptr, false);
        if (stored.is_object()) {
            values_ = std::move(stored);
        } else {
            setDamagedFileAside();
        }
    }
    // Set last, so a first load that throws leaves the store refusing writes.
    loaded_ = true;
}

void SharedPreferences::setDamagedFileAside() const {
    // Kept for whoever wants to look at it; the store starts empty, as after a fresh install.
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QString aside = path_ + QStringLiteral(".damaged-") + stamp;
    // A second damaged file within the same second gets "-2" after the stamp, a third "-3", so no
    // earlier copy is in the way of the rename.
    for (int attempt = 2; QFile::exists(aside); ++attempt) {
        aside = path_ + QStringLiteral(".damaged-") + stamp + QLatin1Char('-')
                + QString::number(attempt);
    }
    if (!QFile::rename(path_, aside)) {
        throw Exception(QStringLiteral("The settings store %1 is damaged and cannot be moved aside")
                            .arg(path_));
    }
    qWarning().noquote() << "The settings store was damaged; it was moved to" << aside
                         << "and the settings start empty";
}

// Getters then find nothing and do not throw; the writing methods throw until load() runs again.
void SharedPreferences::unload() {
    values_ = Json::object();
    loaded_ = false;
}

// The pointer leads into values_, so it must not be kept across a change of the store.
const Json* SharedPreferences::find(const QString& key) const {
    auto found = values_.find(key.toStdString());
    return found == values_.end() ? nullptr : &*found;
}

std::optional<QString> SharedPreferences::getString(const QString& key) const {
    const Json* value = find(key);
    return value != nullptr && value->is_string() ? std::optional(value->get<QString>())
                                                  : std::nullopt;
}

std::optional<qint64> SharedPreferences::getInt(const QString& key) const {
    const Json* value = find(key);
    return value != nullptr && value->is_number_integer() ? std::optional(value->get<qint64>())
                                                          : std::nullopt;
}

// Accepts integers too: 5 stored by setInt reads as 5.0 here, while 5.0 stored by setDouble gives
// nothing from getInt.
std::optional<double> SharedPreferences::getDouble(const QString& key) const {
    const Json* value = find(key);
    return value != nullptr && value->is_number() ? std::optional(value->get<double>())
                                                  : std::nullopt;
}

std::optional<bool> SharedPreferences::getBool(const QString& key) const {
    const Json* value = find(key);
    return value != nullptr && value->is_boolean() ? std::optional(value->get<bool>())
                                                   : std::nullopt;
}

// True also for an entry of JSON null, for which the typed getters return nothing.
bool SharedPreferences::containsKey(const QString& key) const {
    return find(key) != nullptr;
}

void SharedPreferences::setString(const QString& key, const QString& value) {
    set(key, value);
}

void SharedPreferences::setInt(const QString& key, qint64 value) {
    set(key, value);
}

void SharedPreferences::setDouble(const QString& key, double value) {
    set(key, value);
}

void SharedPreferences::setBool(const QString& key, bool value) {
    set(key, value);
}

void SharedPreferences::remove(const QString& key) {
    if (!loaded_) {
        throw std::logic_error("The settings store is not loaded");
    }
    // Erasing an absent key does nothing, yet the file is still written.
    values_.erase(key.toStdString());
    save();
}

void SharedPreferences::set(const QString& key, Json value) {
    if (!loaded_) {
        throw std::logic_error("The settings store is not loaded");
    }
    values_[key.toStdString()] = std::move(value);
    save();
}

void SharedPreferences::save() const {
    // QSaveFile writes to a temporary file and replaces the real one only in commit(), so a failed
    // write leaves the previous settings on disk.
    QSaveFile file(path_);
    const std::string text = values_.dump(2);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) < 0
        || !file.commit()) {
        throw Exception(QStringLiteral("The settings store %1 cannot be written").arg(path_));
    }
}

}  // namespace tarnwell
