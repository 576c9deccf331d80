#pragma once

#include "features/location_feature/location_attribute/domain/models/location_attribute_model.h"
#include "features/location_feature/location_type_attribute/domain/models/location_type_attribute_model.h"

namespace tarnwell {

// One attribute value of a location with the definition of its location type that names and
// orders it.
struct LocationAttributWithLocationTypeAttribute {
    LocationAttributeModel locationAttribute;
    LocationTypeAttributeModel locationTypeAttribute;
};

}  // namespace tarnwell
