#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

namespace tarnwell {

// Keeps key order and tells 174.0 from 174, as stored and sent data need.
using Json = nlohmann::ordered_json;

// An optional value as JSON: null when it is absent.
template <typename T>
Json optionalJson(const std::optional<T>& value) {
    return value ? Json(*value) : Json(nullptr);
}

}  // namespace tarnwell

namespace nlohmann {

template <>
struct adl_serializer<QString> {
    static void to_json(ordered_json& json, const QString& text) { json = text.toStdString(); }
    static void from_json(const ordered_json& json, QString& text) {
        text = QString::fromStdString(json.get<std::string>());
    }
};

}  // namespace nlohmann
