/*
 * Creates one button from a location's update request and another from job parameters with a
 * property's geometry. The geometry is shared as const, so the button cannot change it through
 * this pointer.
 */
#include "record_page_action_button_factory.h"

#include "adhoc_job_button.h"
#include "request_an_update_action_button.h"

namespace tarnwell {

IActionButton* RecordPageActionButtonFactory::makeRequestAnUpdateButton(
    const LocationUpdateRequest& request) const {
    return new RequestAnUpdateActionButton(request);
}

IActionButton* RecordPageActionButtonFactory::makeCreateJobButton(
    std::shared_ptr<AdhocJobParams> adhocJobParams,
    std::shared_ptr<const MapPolygon> propertyGeometry) const {
    return new AdhocJobButton(std::move(adhocJobParams), std::move(propertyGeometry));
}

}  // namespace tarnwell
