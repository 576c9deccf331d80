#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace quillmere {

// Specialised next to each enumeration: its type name and its values' names in declaration
// order, as definitions and stored data spell them.
template <typename Enum>
struct EnumNames;

template <typename Enum>
QString enumName(Enum value) {
    const std::string_view name = EnumNames<Enum>::names[static_cast<std::size_t>(value)];
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// "Type.value", the text form of an enumeration value.
template <typename Enum>
QString enumToString(Enum value) {
    const std::string_view type = EnumNames<Enum>::type;
    return QString::fromLatin1(type.data(), static_cast<qsizetype>(type.size())) + QLatin1Char('.')
           + enumName(value);
}

template <typename Enum>
std::optional<Enum> enumFromName(QStringView name) {
    const auto& names = EnumNames<Enum>::names;
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (name
            == QLatin1String(names[index].data(), static_cast<qsizetype>(names[index].size()))) {
            return static_cast<Enum>(index);
        }
    }
    return std::nullopt;
}

}  // namespace quillmere
