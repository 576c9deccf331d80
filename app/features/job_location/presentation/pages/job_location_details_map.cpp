#include "features/job_location/presentation/pages/job_location_details_map.h"

namespace tarnwell {

JobLocationDetailsMap::JobLocationDetailsMap(JobLocationDetailsArgs args, QWidget* parent)
    : PlaceholderScreen(QStringLiteral("Job locations"), nullptr, parent), args_(std::move(args)) {
}

}  // namespace tarnwell
