#pragma once

#include <QSet>
#include <cstdint>

namespace tarnwell {

class StateHolderBase;

// The tap selection of the map's location layers as the layers show it; the map's
// tap-selection holder implements it. Every selection, emphasis or clearing passes through the
// started phase into the tapped one.
class ILocationTapSelection {
public:
    enum class Phase { none, started, tapped };

    virtual ~ILocationTapSelection() = default;

    // The holder whose stateChanged() tells of each new phase.
    virtual const StateHolderBase& changes() const = 0;
    virtual Phase tapPhase() const = 0;
    // The ids of the selected locations in the tapped phase; empty in the others.
    virtual QSet<std::int64_t> tappedLocationIds() const = 0;
};

}  // namespace tarnwell
