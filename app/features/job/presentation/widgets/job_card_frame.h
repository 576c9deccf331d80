#pragma once

#include <QWidget>

#include "features/job/data/models/job_model.h"

namespace tarnwell {

class JobCard;
class JobListState;

// A job card in a frame with a soft shadow; the phone and the tablet frames differ only in
// the space around the card and its corners.
class JobCardFrame : public QWidget {
    Q_OBJECT
public:
    struct Layout {
        int verticalSpace;
        int horizontalSpace;
        int frameRadius;
        int cardRadius;
    };

    JobCardFrame(JobModel job, const JobListState& state, Layout layout, QWidget* parent = nullptr);

    JobCard* card() const { return card_; }

private:
    JobCard* card_;
};

}  // namespace tarnwell
