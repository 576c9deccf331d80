#pragma once

#include "core/presentation/screens/placeholder_screen.h"
#include "features/job_location/domain/models/job_location_details_args.h"

namespace tarnwell {

// The full-screen map of one job's locations, opened from the thumbnail of the job's page.
// Note: for now it holds the place of the screen with its arguments.
class JobLocationDetailsMap : public PlaceholderScreen {
    Q_OBJECT

public:
    explicit JobLocationDetailsMap(JobLocationDetailsArgs args, QWidget* parent = nullptr);

    const JobLocationDetailsArgs& args() const { return args_; }

private:
    JobLocationDetailsArgs args_;
};

}  // namespace tarnwell
