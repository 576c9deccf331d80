#pragma once

namespace tarnwell {

// Clears the selected health-and-safety record on the map. The map's health-and-safety layer
// provides it above its views; the record's page calls it when the page is closed.
class IHealthAndSafetyItemDeselector {
public:
    virtual ~IHealthAndSafetyItemDeselector() = default;

    virtual void deselectItem() = 0;
};

}  // namespace tarnwell
