#pragma once

#include <QPointF>
#include <QString>
#include <memory>
#include <variant>
#include <vector>

#include "features/location_feature/location/domain/models/location_model.h"

namespace tarnwell {

class MapLocationModel;

// What the last tap on the interactive job location map hit, and where. States are equal when
// they are of one kind with the same text, exactly the same offset and the same records in the
// same order (records by identity).
class SelectLocationOnMapState {
public:
    enum class Kind { init, locationsSet };
    // A stored location's map record or an inline location.
    using HitLocation =
        std::variant<std::shared_ptr<const MapLocationModel>, std::shared_ptr<const LocationModel>>;

    Kind kind() const { return kind_; }
    const QString& text() const { return text_; }
    const std::vector<HitLocation>& locations() const { return locations_; }
    // The tap in logical pixels from the map view's top-left corner.
    QPointF offset() const { return offset_; }

    bool operator==(const SelectLocationOnMapState& other) const {
        // Exact on both coordinates: QPointF's own comparison is fuzzy.
        return kind_ == other.kind_ && text_ == other.text_ && offset_.x() == other.offset_.x()
               && offset_.y() == other.offset_.y() && locations_ == other.locations_;
    }

protected:
    SelectLocationOnMapState(Kind kind, QString text, std::vector<HitLocation> locations,
                             QPointF offset)
        : kind_(kind), text_(std::move(text)), locations_(std::move(locations)), offset_(offset) {}

private:
    Kind kind_;
    QString text_;
    std::vector<HitLocation> locations_;
    QPointF offset_;
};

// Nothing hit: an empty list at (0, 0).
class SelectLocationOnMapInitState : public SelectLocationOnMapState {
public:
    SelectLocationOnMapInitState()
        : SelectLocationOnMapState(Kind::init, QStringLiteral("Init"), {}, QPointF(0, 0)) {}
};

class SelectLocationOnMapLocationsSetState : public SelectLocationOnMapState {
public:
    SelectLocationOnMapLocationsSetState(std::vector<HitLocation> locations, QPointF offset)
        : SelectLocationOnMapState(Kind::locationsSet, QStringLiteral("Locations Set"),
                                   std::move(locations), offset) {}
};

}  // namespace tarnwell
