/*
 * Holds the locations and the job as values and makes a new, parentless map box from them at each
 * build.
 */
#include "job_locations_value_widget.h"

#include "core/presentation/widgets/figma/default_value_widget.h"
#include "job_locations_map_box.h"

namespace tarnwell {

JobLocationsValueWidget::JobLocationsValueWidget(JobLocationsModel jobLocations, JobModel job,
                                                 QString description)
    : IValueWidget(std::move(description)),
      jobLocations_(std::move(jobLocations)),
      job_(std::move(job)) {
}

// Borrows the style of a default value widget with the same description, through a temporary that
// lives only for this call.
TextStyle JobLocationsValueWidget::getStyle(const QWidget* context) const {
    return DefaultValueWidget(description()).getStyle(context);
}

QWidget* JobLocationsValueWidget::build(const QWidget* context) const {
    return new JobLocationsMapBox(jobLocations_, job_.clone(), context);
}

}  // namespace tarnwell
