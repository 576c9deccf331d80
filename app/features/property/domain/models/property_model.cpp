/*
 * Builds, copies and prints the property value that the map layer and the details page pass
 * around. Copies duplicate the texts but share the outline, centre and contact list, which are
 * const and so cannot diverge between copies.
 */
#include "property_model.h"

#include "quillmere/src/core/decimal_text.h"

namespace tarnwell {

namespace {

// A missing text prints as null, while an empty one prints as nothing after its label.
QString propertyTextOrNull(const std::optional<QString>& text) {
    return text.value_or(QStringLiteral("null"));
}

}  // namespace

// Both pointers must be non-null: geometry(), visualCenter() and toString() dereference them
// unchecked.
PropertyModel::PropertyModel(std::int64_t id, std::optional<QString> legalDescription,
                             QString streetAddress, std::optional<QString> owner, double area,
                             std::shared_ptr<const MapPolygon> geometry,
                             std::shared_ptr<const MapPoint> visualCenter,
                             PropertyContacts contacts)
    : id_(id),
      legalDescription_(std::move(legalDescription)),
      streetAddress_(std::move(streetAddress)),
      owner_(std::move(owner)),
      area_(area),
      geometry_(std::move(geometry)),
      visualCenter_(std::move(visualCenter)),
      contacts_(std::move(contacts)) {
}

PropertyModel PropertyModel::copyWith(PropertyContacts contacts) const {
    PropertyModel copy = *this;
    copy.contacts_ = std::move(contacts);
    return copy;
}

PropertyModel PropertyModel::clone() const {
    return *this;
}

// The outline appears as a fixed text, so two properties differing in outline alone print the
// same.
QString PropertyModel::toString() const {
    return QStringLiteral("PropertyModel(id: ") + QString::number(id_)
           + QStringLiteral(", legalDescription: ") + propertyTextOrNull(legalDescription_)
           + QStringLiteral(", streetAddress: ") + streetAddress_ + QStringLiteral(", owner: ")
           + propertyTextOrNull(owner_) + QStringLiteral(", area: ") + quillmere::decimalText(area_)
           + QStringLiteral(", geometry: Instance of 'MapPolygon', visualCenter: ")
           + visualCenter_->toString() + QStringLiteral(", contacts: ") + contacts_.toString()
           + QLatin1Char(')');
}

}  // namespace tarnwell
