#pragma once

#include <QString>
#include <optional>

namespace tarnwell {

// The kinds of species name the lookup knows.
enum class SpeciesNameType { common, maori };

namespace species_name_type {

// No text gives no value, exactly "Common" common and exactly "Maori" maori; any other text,
// one that differs only in letter case included, throws std::invalid_argument with the message
// "Invalid value: " and the text.
std::optional<SpeciesNameType> fromNameType(const std::optional<QString>& nameType);

}  // namespace species_name_type

}  // namespace tarnwell
