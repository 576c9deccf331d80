/*
 * Passes the base a null first argument and the map's value widget second; build then forwards to
 * that widget alone.
 */
#include "job_locations_element_content.h"

#include "job_locations_value_widget.h"

namespace tarnwell {

JobLocationsElementContent::JobLocationsElementContent(
    std::shared_ptr<JobLocationsValueWidget> valueWidget)
    : IElementContent(nullptr, std::move(valueWidget)) {
}

QWidget* JobLocationsElementContent::build(const QWidget* context) const {
    return valueWidget()->build(context);
}

}  // namespace tarnwell
