#pragma once

#include <vector>

namespace tarnwell {

struct JobModel;

// The job list's order: by lifecycle status (overdue, unassigned, in progress, assigned,
// completed, cancelled), then scheduled jobs first and earlier first, then by lower-case title.
// A scheduled date or time that cannot be read counts as no scheduled date, so the comparison
// never throws and stays consistent inside a sort. Negative, zero or positive.
int jobDisplayComparator(const JobModel& a, const JobModel& b);

// The jobs in that order, equal ones as given. Each job's date and lower-case title are worked
// out once instead of at every comparison.
std::vector<const JobModel*> jobsInDisplayOrder(const std::vector<JobModel>& jobs);

}  // namespace tarnwell
