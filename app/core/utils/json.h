#pragma once

#include <QString>
#include <nlohmann/json.hpp>

namespace tarnwell {

// Keeps key order and tells 174.0 from 174, as stored and sent data need.
using Json = nlohmann::ordered_json;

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
