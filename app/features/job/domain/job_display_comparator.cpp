#include "job_display_comparator.h"

#include <optional>

#include "core/error/exception.h"
#include "core/utils/date_time_utils.h"
#include "features/job/data/models/job_model.h"

namespace tarnwell {

namespace {

int rankOf(JobLifecycleStatus status) {
    switch (status) {
        case JobLifecycleStatus::overdue:
            return 1;
        case JobLifecycleStatus::unassigned:
            return 2;
        case JobLifecycleStatus::inProgress:
            return 3;
        case JobLifecycleStatus::assigned:
            return 4;
        case JobLifecycleStatus::completed:
            return 5;
        case JobLifecycleStatus::cancelled:
            return 6;
    }
    return 4;
}

std::optional<DateTime> scheduledInstant(const JobModel& job) {
    if (!job.scheduledDate) {
        return std::nullopt;
    }
    try {
        return DateTimeUtils::fromDateTimeString(*job.scheduledDate, job.scheduledTime);
    } catch (const Exception&) {
        return std::nullopt;
    }
}

int signOf(qint64 difference) {
    return (difference > 0) - (difference < 0);
}

}  // namespace

int jobDisplayComparator(const JobModel& a, const JobModel& b) {
    const int rank = rankOf(a.lifecycleStatus) - rankOf(b.lifecycleStatus);
    if (rank != 0) {
        return rank;
    }
    const std::optional<DateTime> aScheduled = scheduledInstant(a);
    const std::optional<DateTime> bScheduled = scheduledInstant(b);
    if (aScheduled.has_value() != bScheduled.has_value()) {
        return aScheduled ? -1 : 1;
    }
    if (aScheduled) {
        const int order =
            signOf(aScheduled->microsecondsSinceEpoch() - bScheduled->microsecondsSinceEpoch());
        if (order != 0) {
            return order;
        }
    }
    return QString::compare(a.title.toLower(), b.title.toLower());
}

}  // namespace tarnwell
