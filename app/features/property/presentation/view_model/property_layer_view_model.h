#pragma once

#include <optional>
#include <vector>

#include "features/property/domain/models/property_model.h"

namespace tarnwell {

// The property layer's data, one for the process: the properties the layer last drew, which
// the tap test walks, and the selected property with its contacts. A selected property of id
// -1 counts as none.
struct PropertyLayerViewModel {
    std::vector<PropertyModel> properties;
    std::optional<PropertyModel> selectedProperty;

    // The selection, unless it is none or of id -1.
    const PropertyModel* selection() const {
        return selectedProperty && selectedProperty->id() != -1 ? &*selectedProperty : nullptr;
    }
};

}  // namespace tarnwell
