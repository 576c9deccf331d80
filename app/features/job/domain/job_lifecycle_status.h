#pragma once

#include <QString>

namespace tarnwell {

// Where a job stands in its work. Stored in the job table by the value's own name; the order
// is the index other code relies on.
enum class JobLifecycleStatus { assigned, unassigned, inProgress, completed, overdue, cancelled };

// The value's name: "assigned", "inProgress", ...
QString storedTextOf(JobLifecycleStatus status);
// Any case; "in progress" also reads as inProgress. Never fails: an unknown text is assigned.
JobLifecycleStatus jobLifecycleStatusFromString(const QString& text);

}  // namespace tarnwell
