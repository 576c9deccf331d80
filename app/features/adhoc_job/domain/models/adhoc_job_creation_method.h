#pragma once

#include <QString>

namespace tarnwell {

// The action that started an adhoc job's creation.
enum class AdhocJobCreationMethod {
    // The map's plus button.
    MAP_SCREEN_PLUS_BUTTON,
    // The "Create Job" action of a property's details panel.
    PROPERTY_DETAILS_CREATE_BUTTON
};

// "AdhocJobCreationMethod." and the value's name.
QString toString(AdhocJobCreationMethod method);

}  // namespace tarnwell
