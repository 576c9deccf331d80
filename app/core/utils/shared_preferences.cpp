#include "shared_preferences.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <stdexcept>

#include "core/error/exception.h"
#include "json_reader.h"

namespace tarnwell {

SharedPreferences& SharedPreferences::instance() {
    static SharedPreferences preferences;
    return preferences;
}

void SharedPreferences::load(const QString& folder) {
    path_ = QDir(folder).filePath(QString::fromLatin1(kFileName));
    values_ = Json::object();
    QFile file(path_);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            throw Exception(QStringLiteral("The settings store %1 cannot be read").arg(path_));
        }
        Json stored = json::parse(QString::fromUtf8(file.readAll()));
        if (!stored.is_object()) {
            throw Exception(QStringLiteral("The settings store %1 is damaged").arg(path_));
        }
        values_ = std::move(stored);
    }
    loaded_ = true;
}

void SharedPreferences::unload() {
    values_ = Json::object();
    loaded_ = false;
}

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
    QSaveFile file(path_);
    const std::string text = values_.dump(2);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) < 0
        || !file.commit()) {
        throw Exception(QStringLiteral("The settings store %1 cannot be written").arg(path_));
    }
}

}  // namespace tarnwell
