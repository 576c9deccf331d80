#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "features/location_feature/location/domain/models/map_location_model.h"

namespace tarnwell {

// The tap selection on the map's location layers. States compare by kind alone: the list of a
// tap state takes no part, so every operation emits the start state before its tap state.
class SelectLocationOnMapLayerState {
public:
    using Locations = std::vector<std::shared_ptr<const MapLocationModel>>;

    enum class Kind { init, tapOnStart, tapOn };

    Kind kind() const { return kind_; }
    const QString& text() const { return text_; }
    // The locations hit or emphasised, in on-screen order; only a tap state has any.
    const Locations& locations() const { return locations_; }

    bool operator==(const SelectLocationOnMapLayerState& other) const {
        return kind_ == other.kind_;
    }

protected:
    SelectLocationOnMapLayerState(Kind kind, QString text, Locations locations = {})
        : kind_(kind), text_(std::move(text)), locations_(std::move(locations)) {}

private:
    Kind kind_;
    QString text_;
    Locations locations_;
};

// Nothing tapped yet.
class SelectLocationOnMapLayerInitState : public SelectLocationOnMapLayerState {
public:
    SelectLocationOnMapLayerInitState()
        : SelectLocationOnMapLayerState(Kind::init, QStringLiteral("Init")) {}
};

// A selection begins.
class SelectLocationOnMapLayerTapOnStartState : public SelectLocationOnMapLayerState {
public:
    SelectLocationOnMapLayerTapOnStartState()
        : SelectLocationOnMapLayerState(Kind::tapOnStart, QStringLiteral("Tap on start")) {}
};

// The selected locations, possibly none.
class SelectLocationOnMapLayerTapOnState : public SelectLocationOnMapLayerState {
public:
    explicit SelectLocationOnMapLayerTapOnState(Locations locations)
        : SelectLocationOnMapLayerState(Kind::tapOn, QStringLiteral("Tap on"),
                                        std::move(locations)) {}
};

}  // namespace tarnwell
