#pragma once

#include <QString>
#include <optional>

namespace tarnwell {

// How a group heading's value reads: a text, or a list of value objects.
enum class ItemHeaderType { text, multiValue, unknownHeaderType };

// "Text", "MultiValue", "unknownHeaderType".
QString jsonTextOf(ItemHeaderType type);
// Exact match only.
std::optional<ItemHeaderType> itemHeaderTypeFromJsonText(const QString& text);
// "ItemHeaderType." and the value's name.
QString toString(ItemHeaderType type);

}  // namespace tarnwell
