#pragma once

#include "location_update_request.h"

namespace tarnwell {

class IActionButton;

// Makes the location page's action that belongs to the map feature, so the page does not depend
// on it. The button is new and unparented; the page that asks takes it.
class ILocationPageActionButtonFactory {
public:
    virtual ~ILocationPageActionButtonFactory() = default;

    virtual IActionButton* makeRequestAnUpdateButton(
        const LocationUpdateRequest& request) const = 0;
};

}  // namespace tarnwell
