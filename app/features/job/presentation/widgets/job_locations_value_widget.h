#pragma once

#include "core/domain/models/job_locations_model.h"
#include "core/presentation/widgets/figma/i_value_widget.h"
#include "features/job/data/models/job_model.h"

namespace tarnwell {

// The inline map of the job's locations, 250 high (320 on a tablet in portrait) and as wide as
// its box. A tap opens the full-screen map only while the job's details are actionable.
class JobLocationsValueWidget : public IValueWidget {
public:
    JobLocationsValueWidget(JobLocationsModel jobLocations, JobModel job, QString description = {});

    const JobLocationsModel& jobLocations() const { return jobLocations_; }
    const JobModel& job() const { return job_; }

    TextStyle getStyle(const QWidget* context) const override;
    QWidget* build(const QWidget* context) const override;

private:
    JobLocationsModel jobLocations_;
    JobModel job_;
};

}  // namespace tarnwell
