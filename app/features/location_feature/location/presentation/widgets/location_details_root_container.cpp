/*
 * Shows a plain location under its type name and, when the job values allow it, offers one button
 * to request an update. The body comes from the base class; this class adds the title, the action
 * and the two ways of copying the page. The button comes from a factory looked up in the service
 * locator, and both kinds of copy carry the job values along, so they decide on the button alike.
 */
#include "location_details_root_container.h"

#include "core/presentation/widgets/details_widget/i_details_widget.h"
#include "core/presentation/widgets/figma/drawer_title.h"
#include "core/presentation/widgets/figma/i_action_button.h"
#include "core/utils/service_locator.h"
#include "i_location_page_action_button_factory.h"

namespace tarnwell {

LocationDetailsRootContainer::LocationDetailsRootContainer(std::shared_ptr<LocationModel> location,
                                                           JobValues jobValues, Clock clock)
    : LocationBaseRootContainer(std::move(location), std::move(clock)),
      jobValues_(std::move(jobValues)) {
}

DrawerTitle* LocationDetailsRootContainer::buildTitle() const {
    return new DrawerTitle(location().locationTypeName);
}

// Tests that each optional is present before reading it, and addActionButtons relies on this when
// it dereferences the job id, key and location id. A missing change flag counts as false, and a
// location id of 0 gives no button.
bool LocationDetailsRootContainer::offersRequestAnUpdate() const {
    return jobValues_.jobId && jobValues_.editLocationSharedDefinitionKey
           && !jobValues_.editLocationSharedDefinitionKey->isEmpty()
           && jobValues_.supportsRequestForChange.value_or(false) && jobValues_.locationId
           && *jobValues_.locationId >= 1;
}

void LocationDetailsRootContainer::addActionButtons(QWidget* context,
                                                    std::shared_ptr<IDetailsWidget> host,
                                                    std::shared_ptr<IDetailsWidget>) {
    // Comes before the early return, so a page that offers no request also loses its earlier
    // buttons.
    clearActionButtons();
    if (!offersRequestAnUpdate() || !sl().isRegistered<ILocationPageActionButtonFactory>()) {
        return;
    }
    const LocationUpdateRequest request{
        .detailsWidget = std::move(host),
        .jobId = *jobValues_.jobId,
        .pageContext = context,
        .editLocationSharedDefinitionKey = *jobValues_.editLocationSharedDefinitionKey,
        .locationId = *jobValues_.locationId,
        .locationTypeId = jobValues_.locationTypeId.value_or(0),
        // A type without a name still takes requests; the form gets empty text.
        .locationTypeName = jobValues_.locationTypeName.value_or(QString()),
    };
    // A null result from the factory means no button is added.
    if (IActionButton* button =
            sl().get<ILocationPageActionButtonFactory>()->makeRequestAnUpdateButton(request)) {
        addActionButton(button);
    }
}

// Gives the new page its own clone of the record, whereas copyOnSameRecord shares the record
// between both pages.
std::shared_ptr<RootContainer> LocationDetailsRootContainer::clone() const {
    return std::make_shared<LocationDetailsRootContainer>(location().clone(), jobValues_, clock());
}

std::shared_ptr<RootContainer> LocationDetailsRootContainer::copyOnSameRecord() const {
    return std::make_shared<LocationDetailsRootContainer>(sharedLocation(), jobValues_, clock());
}

}  // namespace tarnwell
