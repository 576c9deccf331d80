#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/domain/models/map_geometry/map_point.h"
#include "core/domain/models/map_geometry/map_polygon.h"
#include "property_contacts.h"

namespace tarnwell {

// A property as the map and its details page see it: the property row joined with its
// location's outline and centre. Never changed once built; no value equality. The outline and
// centre are shared by copies.
class PropertyModel {
public:
    PropertyModel(std::int64_t id, std::optional<QString> legalDescription, QString streetAddress,
                  std::optional<QString> owner, double area,
                  std::shared_ptr<const MapPolygon> geometry,
                  std::shared_ptr<const MapPoint> visualCenter,
                  PropertyContacts contacts = PropertyContacts());

    std::int64_t id() const { return id_; }
    const std::optional<QString>& legalDescription() const { return legalDescription_; }
    const QString& streetAddress() const { return streetAddress_; }
    const std::optional<QString>& owner() const { return owner_; }
    double area() const { return area_; }
    const MapPolygon& geometry() const { return *geometry_; }
    const std::shared_ptr<const MapPolygon>& sharedGeometry() const { return geometry_; }
    const MapPoint& visualCenter() const { return *visualCenter_; }
    const std::shared_ptr<const MapPoint>& sharedVisualCenter() const { return visualCenter_; }
    const PropertyContacts& contacts() const { return contacts_; }

    // Every other field kept, these contacts in place of its own.
    PropertyModel copyWith(PropertyContacts contacts) const;
    // Field for field the same, the outline, centre and contacts shared.
    PropertyModel clone() const;

    // "PropertyModel(id: 12, legalDescription: null, …, contacts: [])".
    QString toString() const;

private:
    std::int64_t id_;
    std::optional<QString> legalDescription_;
    QString streetAddress_;
    std::optional<QString> owner_;
    double area_;
    std::shared_ptr<const MapPolygon> geometry_;
    std::shared_ptr<const MapPoint> visualCenter_;
    PropertyContacts contacts_;
};

}  // namespace tarnwell
