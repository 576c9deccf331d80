/*
 * Tests for presence only, so a present but empty name still passes.
 */
#include "species_name_model.h"

namespace tarnwell::species_lookup {

bool SpeciesNameModel::isUsable() const {
    return name.has_value() && nameType.has_value();
}

}  // namespace tarnwell::species_lookup
