/*
 * Builds the details page of one property: title, information rows, contacts and the button that
 * starts a job from it. Rows without a usable value are left out, so the page's length depends on
 * the record. The job's parameters are gathered when the buttons are added, from the property, the
 * stored registration and the clock. Rotating the device makes a new page from the same property
 * and settings, wired to its new host and to the deselection on close.
 */
#include "property_details_root_container.h"

#include "core/presentation/widgets/details_widget/i_details_widget.h"
#include "core/presentation/widgets/figma/default_close_button.h"
#include "core/presentation/widgets/figma/default_element_content.h"
#include "core/presentation/widgets/figma/default_name_widget.h"
#include "core/presentation/widgets/figma/default_value_widget.h"
#include "core/presentation/widgets/figma/drawer_title.h"
#include "core/presentation/widgets/figma/figma_colors.h"
#include "core/presentation/widgets/figma/i_action_button.h"
#include "core/presentation/widgets/window/window_widget.h"
#include "core/utils/crash_reporter.h"
#include "core/utils/service_locator.h"
#include "features/authentication/data/registration_local_storage.h"
#include "features/location_feature/location/presentation/widgets/location_base_root_container.h"
#include "features/property/presentation/cubit/i_property_deselector.h"
#include "i_property_page_action_button_factory.h"

namespace tarnwell {

namespace {

std::shared_ptr<IElementContent> propertyRow(const QString& name, const QString& value) {
    return std::make_shared<DefaultElementContent>(
        std::make_shared<DefaultNameWidget>(name),
        std::make_shared<DefaultValueWidget>(value, FigmaColors::kValueText));
}

// Missing and empty texts count alike, so neither leaves a label with a blank value. It must hold
// before the optional is dereferenced.
bool hasPropertyText(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

// Where no deselector is registered, closing the page simply leaves the selection untouched.
void deselectClosedProperty() {
    if (sl().isRegistered<IPropertyDeselector>()) {
        sl().get<IPropertyDeselector>()->deselectPropertyOnDetailsWidgetClose();
    }
}

// Keeps a missing owner as JSON null, distinct from an empty text, which stays "".
Json propertyOwnerJson(const std::optional<QString>& owner) {
    return owner ? Json(*owner) : Json(nullptr);
}

}  // namespace

PropertyDetailsRootContainer::PropertyDetailsRootContainer(PropertyModel property,
                                                           bool canCreateAdhocJob, Clock clock)
    : RootContainerOf(std::move(property)),
      canCreateAdhocJob_(canCreateAdhocJob),
      clock_(std::move(clock)) {
}

DrawerTitle* PropertyDetailsRootContainer::buildTitle() const {
    return new DrawerTitle(kTitle);
}

PropertyDetailsRootContainer::SectionList PropertyDetailsRootContainer::buildSectionList() const {
    const PropertyModel& property = containerData();
    ISectionBox::ElementContentList rows;
    if (!property.streetAddress().isEmpty()) {
        rows << propertyRow(QStringLiteral("Street address:"), property.streetAddress());
    }
    // An area of 0 or below gives no row; 0.5 does.
    if (property.area() > 0) {
        rows << propertyRow(QStringLiteral("Size:"), LocationBaseRootContainer::measureText(
                                                         property.area(), QStringLiteral("sqm")));
    }
    if (hasPropertyText(property.owner())) {
        rows << propertyRow(QStringLiteral("Owner :"), *property.owner());
    }
    if (hasPropertyText(property.legalDescription())) {
        rows << propertyRow(QStringLiteral("Legal description:"), *property.legalDescription());
    }
    SectionList sections;
    IInfoSection::SectionBoxList boxes;
    addDefaultSectionBox(rows, boxes);
    addGeneralSection(boxes, sections);
    // Contacts come after the general section because the sections are appended in display order.
    LocationBaseRootContainer::insertContactsSection(
        property.contacts().items(), sections, LocationBaseRootContainer::ContactTypeRow::always);
    return sections;
}

// The sections are kept as well as shown, so sectionList() is empty until this has run and
// afterwards matches the container built last.
IDetailsContainer* PropertyDetailsRootContainer::buildDetailsContainer(QWidget* context) {
    sectionList_ = buildSectionList();
    return new InfoDetailsContainer(sectionList_, context);
}

// Places the job at the property's visual centre, and reads the clock at this call, so a later
// call gives a later scheduled time.
AdhocJobParams PropertyDetailsRootContainer::adhocJobParams() const {
    const PropertyModel& property = containerData();
    AdhocJobParams params;
    params.entityType = kEntityType;
    params.entityId = property.id();
    params.longitude = property.visualCenter().longitude();
    params.latitude = property.visualCenter().latitude();
    params.address = property.streetAddress();
    params.erpInstanceId = RegistrationLocalStorage::erpInstanceId();
    params.userId = RegistrationLocalStorage::userId();
    params.detailItems.push_back(Item::fromJson(Json{
        {"Label", kScheduledTime},
        {"Value", clock_().toLocal().toIso8601String()},
        {"ItemType", "DateTime"},
    }));
    params.initialFormData = Json{
        {"PropertySize", property.area()},
        {"StreetAddress", property.streetAddress()},
        {"Owner", propertyOwnerJson(property.owner())},
    };
    return params;
}

void PropertyDetailsRootContainer::addActionButtons(QWidget*, std::shared_ptr<IDetailsWidget>,
                                                    std::shared_ptr<IDetailsWidget>) {
    // Cleared before the checks, so repeated calls do not pile up buttons and an early return
    // leaves the list empty.
    clearActionButtons();
    if (!canCreateAdhocJob_ || !sl().isRegistered<IPropertyPageActionButtonFactory>()) {
        return;
    }
    std::shared_ptr<AdhocJobParams> params;
    try {
        params = std::make_shared<AdhocJobParams>(adhocJobParams());
    } catch (const std::logic_error& error) {
        // Without a registration no job can be made here; the page still shows.
        CrashReporter::recordException(error, QStringLiteral("property page adhoc job"));
        return;
    }
    // The factory may return null, in which case no button is added. The outline is handed over as
    // a shared pointer and so can outlive this page.
    if (IActionButton* button = sl().get<IPropertyPageActionButtonFactory>()->makeCreateJobButton(
            std::move(params), containerData().sharedGeometry())) {
        addActionButton(button);
    }
}

// The copy carries the property, job permission and clock, but not the built sections or buttons.
std::shared_ptr<RootContainer> PropertyDetailsRootContainer::clone() const {
    return std::make_shared<PropertyDetailsRootContainer>(containerData().clone(),
                                                          canCreateAdhocJob_, clock_);
}

// Serves window and drawer alike. The page must exist before its close handler, which needs its
// type, and the host is moved away last because the handler is made from it first.
std::shared_ptr<RootContainer> PropertyDetailsRootContainer::rotatedPage(
    QWidget* context, std::shared_ptr<IDetailsWidget> host) const {
    auto page =
        std::make_shared<PropertyDetailsRootContainer>(containerData(), canCreateAdhocJob_, clock_);
    const ICloseButton::OnPressed closePage =
        ICloseButton::closingWithTypeChecking(host, page->type());
    // Captures the close action by value, since the button outlives this call. Closing runs first,
    // then the map's selection is cleared.
    auto* closeButton = new DefaultCloseButton([closePage](QWidget* button) {
        closePage(button);
        deselectClosedProperty();
    });
    page->initRootContainer(context, closeButton, std::move(host));
    return page;
}

std::shared_ptr<RootContainer> PropertyDetailsRootContainer::createRotatedWindowRootContainer(
    QWidget* context, std::shared_ptr<WindowWidget> window) {
    return rotatedPage(context, std::move(window));
}

std::shared_ptr<RootContainer> PropertyDetailsRootContainer::createRotatedDrawerRootContainer(
    QWidget* context, std::shared_ptr<IDetailsWidget> drawer) {
    return rotatedPage(context, std::move(drawer));
}

}  // namespace tarnwell
