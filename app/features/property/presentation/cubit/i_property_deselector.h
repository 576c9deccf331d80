#pragma once

namespace tarnwell {

// Clears the map's property selection when the property's panel closes.
class IPropertyDeselector {
public:
    virtual ~IPropertyDeselector() = default;

    virtual void deselectPropertyOnDetailsWidgetClose() = 0;
};

}  // namespace tarnwell
