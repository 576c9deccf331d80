/*
 * Maps a name-type text to its enum value by exact comparison, keeping absent text apart from
 * unknown text.
 */
#include "species_name_type.h"

#include <stdexcept>

namespace tarnwell::species_name_type {

std::optional<SpeciesNameType> fromNameType(const std::optional<QString>& nameType) {
    if (!nameType) {
        return std::nullopt;
    }
    if (*nameType == QLatin1String("Common")) {
        return SpeciesNameType::common;
    }
    if (*nameType == QLatin1String("Maori")) {
        return SpeciesNameType::maori;
    }
    // A present but empty text ends here too, unlike an absent one.
    throw std::invalid_argument(("Invalid value: " + *nameType).toStdString());
}

}  // namespace tarnwell::species_name_type
