#include "job_lifecycle_status.h"

#include <array>
#include <utility>

namespace tarnwell {

namespace {

constexpr std::array<const char*, 6> kStoredTexts = {"assigned",  "unassigned", "inProgress",
                                                     "completed", "overdue",    "cancelled"};

}  // namespace

QString storedTextOf(JobLifecycleStatus status) {
    return QString::fromLatin1(kStoredTexts.at(static_cast<std::size_t>(status)));
}

JobLifecycleStatus jobLifecycleStatusFromString(const QString& text) {
    static const std::array<std::pair<const char*, JobLifecycleStatus>, 7> kReadings = {{
        {"assigned", JobLifecycleStatus::assigned},
        {"unassigned", JobLifecycleStatus::unassigned},
        {"inprogress", JobLifecycleStatus::inProgress},
        {"in progress", JobLifecycleStatus::inProgress},
        {"completed", JobLifecycleStatus::completed},
        {"overdue", JobLifecycleStatus::overdue},
        {"cancelled", JobLifecycleStatus::cancelled},
    }};
    const QString lower = text.toLower();
    for (const auto& [reading, status] : kReadings) {
        if (lower == QLatin1String(reading)) {
            return status;
        }
    }
    return JobLifecycleStatus::assigned;
}

}  // namespace tarnwell
