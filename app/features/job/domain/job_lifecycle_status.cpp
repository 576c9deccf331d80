/*
 * Converts the lifecycle status to and from its stored text. Writing picks from a table by the
 * enum's number; reading goes through a wider list without regard to case and ends at assigned
 * when nothing matches. Each text that is written reads back as the same status.
 */
#include "job_lifecycle_status.h"

#include <array>
#include <utility>

#include "core/utils/ascii_text.h"

namespace tarnwell {

namespace {

// Must follow the enum's order, as the status is the index: inProgress is 2 and picks the third
// text. Reordering only one of the two would still compile but store wrong statuses.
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
    // Stored texts are ASCII: compared without case, they need no lower-case copy.
    const bool ascii = isAscii(text);
    const QString lower = ascii ? QString() : text.toLower();
    for (const auto& [reading, status] : kReadings) {
        const bool same = ascii ? text.compare(QLatin1String(reading), Qt::CaseInsensitive) == 0
                                : lower == QLatin1String(reading);
        if (same) {
            return status;
        }
    }
    // An empty text matches no reading and ends here too.
    return JobLifecycleStatus::assigned;
}

}  // namespace tarnwell
