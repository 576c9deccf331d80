/*
 * Makes simple text pages for tapped records, with one page type per kind. A location or property
 * is first reduced to a title and lines, which then go into the page template of its kind. The
 * choice of type in the make methods and in pageType() has to agree, since the layers close a page
 * by that type. The constructor ties the page types to their state managers.
 */
#include "map_details_placeholder_page_factory.h"

#include "core/presentation/widgets/details_widget/details_widget_state_manager_registry.h"
#include "core/presentation/widgets/details_widget/enterprise_job_details_state_manager.h"
#include "core/presentation/widgets/details_widget/location_details_state_manager.h"
#include "core/presentation/widgets/details_widget/property_details_widget_state_manager.h"
#include "core/presentation/widgets/details_widget/register_details_state_manager.h"
#include "core/utils/service_locator.h"
#include "features/location_feature/location/domain/models/location_model.h"
#include "features/property/domain/models/property_model.h"
#include "map_details_placeholder_page.h"
#include "quillmere/src/core/decimal_text.h"

namespace tarnwell {

namespace {

// A missing label and an empty one are treated alike: both give the type name as title.
QString placeholderTitleOf(const LocationModel& location) {
    return location.label && !location.label->isEmpty() ? *location.label
                                                        : location.locationTypeName;
}

// The type name is the first line even when it is also the title. An unlabelled location of type
// "Tree" with the attribute Height = 5 gives the title "Tree" and the lines "Tree" and "Height:
// 5".
MapDetailsPlaceholderText placeholderTextOf(const LocationModel& location) {
    QStringList lines{location.locationTypeName};
    if (location.notes && !location.notes->isEmpty()) {
        lines << *location.notes;
    }
    for (const LocationAttributWithLocationTypeAttribute& attribute : location.attributes) {
        lines << attribute.locationTypeAttribute.name + QStringLiteral(": ")
                     + attribute.locationAttribute.value;
    }
    return {placeholderTitleOf(location), lines};
}

}  // namespace

std::shared_ptr<RootContainer> MapDetailsPlaceholderPageFactory::makeLocationPage(
    std::shared_ptr<LocationModel> location, MapDetailsKind kind) const {
    // The text is read before the kind is looked at, so location must not be null whatever the
    // kind. Only base-class fields are used, so no cast is needed and the kind decides just the
    // page type.
    MapDetailsPlaceholderText text = placeholderTextOf(*location);
    switch (kind) {
        case MapDetailsKind::registerRecord:
            return std::make_shared<MapDetailsPlaceholderPage<MapDetailsKind::registerRecord>>(
                std::move(text));
        case MapDetailsKind::enterpriseJob:
            return std::make_shared<MapDetailsPlaceholderPage<MapDetailsKind::enterpriseJob>>(
                std::move(text));
        // Takes the location kind and also property, whose real pages come from
        // makePropertyPage().
        default:
            return std::make_shared<MapDetailsPlaceholderPage<MapDetailsKind::location>>(
                std::move(text));
    }
}

// Lists the description and owner if present, then the area, then one line per contact. With an
// owner, no description and two contacts that makes four lines. The adhoc-job flag is unnamed
// because these pages add no action buttons.
std::shared_ptr<RootContainer> MapDetailsPlaceholderPageFactory::makePropertyPage(
    const PropertyModel& property, bool) const {
    QStringList lines;
    if (property.legalDescription()) {
        lines << *property.legalDescription();
    }
    if (property.owner()) {
        lines << *property.owner();
    }
    lines << QStringLiteral("Area: ") + quillmere::decimalText(property.area());
    for (const ContactWithTypeModel& contact : property.contacts().items()) {
        lines << contact.fullName;
    }
    return std::make_shared<MapDetailsPlaceholderPage<MapDetailsKind::property>>(
        MapDetailsPlaceholderText{property.streetAddress(), lines});
}

// Each template instance is a type of its own, so a case changed here must be changed in the make
// methods too, or a page would be looked for under the wrong type.
RootContainerType MapDetailsPlaceholderPageFactory::pageType(MapDetailsKind kind) const {
    switch (kind) {
        case MapDetailsKind::registerRecord:
            return RootContainerType::of<
                MapDetailsPlaceholderPage<MapDetailsKind::registerRecord>>();
        case MapDetailsKind::enterpriseJob:
            return RootContainerType::of<
                MapDetailsPlaceholderPage<MapDetailsKind::enterpriseJob>>();
        case MapDetailsKind::property:
            return RootContainerType::of<MapDetailsPlaceholderPage<MapDetailsKind::property>>();
        default:
            return RootContainerType::of<MapDetailsPlaceholderPage<MapDetailsKind::location>>();
    }
}

// Without a registered factory each call makes a new one, and its constructor ties the managers
// again.
std::shared_ptr<IMapDetailsPageFactory> MapDetailsPlaceholderPageFactory::registeredOrDefault() {
    if (sl().isRegistered<IMapDetailsPageFactory>()) {
        return sl().get<IMapDetailsPageFactory>();
    }
    return std::make_shared<MapDetailsPlaceholderPageFactory>();
}

MapDetailsPlaceholderPageFactory::MapDetailsPlaceholderPageFactory() {
    registerStateManagers();
}

namespace {

template <MapDetailsKind Kind, typename Manager>
void registerPlaceholderManagerIfLocated() {
    // A manager the locator lacks would break every later page load that walks the registry.
    if (sl().isRegistered<Manager>()) {
        DetailsWidgetStateManagerRegistry::registerLocatedStateManager<
            MapDetailsPlaceholderPage<Kind>, Manager>();
    }
}

}  // namespace

// Pairs each kind's placeholder page with the manager that the kind's full details page also uses.
// Managers the locator lacks are skipped one by one, so the others are still tied.
void MapDetailsPlaceholderPageFactory::registerStateManagers() {
    registerPlaceholderManagerIfLocated<MapDetailsKind::location, LocationDetailsStateManager>();
    registerPlaceholderManagerIfLocated<MapDetailsKind::registerRecord,
                                        RegisterDetailsStateManager>();
    registerPlaceholderManagerIfLocated<MapDetailsKind::enterpriseJob,
                                        EnterpriseJobDetailsStateManager>();
    registerPlaceholderManagerIfLocated<MapDetailsKind::property,
                                        PropertyDetailsWidgetStateManager>();
}

}  // namespace tarnwell
