/*
 * Orders jobs by comparing small keys made of a status rank, a scheduled instant and a lower-case
 * title. The pairwise comparator makes two keys at each call, while the list version makes one key
 * per job beforehand, sorts the keys and returns pointers. Both use the same key comparison. Keys
 * and returned pointers refer to the caller's jobs, which must stay alive and in place while they
 * are used.
 */
#include "job_display_comparator.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include <QHash>
#include <QStringView>

#include "core/error/exception.h"
#include "core/utils/ascii_text.h"
#include "core/utils/date_time_utils.h"
#include "features/job/data/models/job_model.h"

namespace tarnwell {

namespace {

// A separate table because the enum's own order differs: overdue is fifth there but comes first in
// the list. The lowest rank sorts first.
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

std::optional<std::int64_t> scheduledMicroseconds(const JobModel& job) {
    if (!job.scheduledDate) {
        return std::nullopt;
    }
    try {
        return DateTimeUtils::fromDateTimeString(*job.scheduledDate, job.scheduledTime)
            .microsecondsSinceEpoch();
    } catch (const Exception&) {
        return std::nullopt;
    }
}

// A difference in microseconds does not fit a 32-bit int: one hour is already 3,600,000,000.
// Reducing it to -1, 0 or 1 keeps the sign that a plain cast could lose.
int signOf(std::int64_t difference) {
    return (difference > 0) - (difference < 0);
}

// What the order reads of a job, each part converted once.
struct DisplayKey {
    // The key owns neither the job nor the title text; both must outlive it.
    const JobModel* job;
    int rank;
    std::optional<std::int64_t> scheduled;
    QStringView title;  // lower-case

    // Works out the instant itself, for the pairwise comparator. The list version calls the other
    // constructor with an instant it already has.
    DisplayKey(const JobModel& model, QStringView lowerTitle)
        : DisplayKey(model, lowerTitle, scheduledMicroseconds(model)) {}
    DisplayKey(const JobModel& model, QStringView lowerTitle,
               std::optional<std::int64_t> scheduledAt)
        : job(&model),
          rank(rankOf(model.lifecycleStatus)),
          scheduled(scheduledAt),
          title(lowerTitle) {}
};

int compareKeys(const DisplayKey& a, const DisplayKey& b) {
    if (a.rank != b.rank) {
        return a.rank - b.rank;
    }
    // Past this test both jobs have an instant or neither has, so checking one of them is enough
    // below.
    if (a.scheduled.has_value() != b.scheduled.has_value()) {
        return a.scheduled ? -1 : 1;
    }
    if (a.scheduled) {
        const int order = signOf(*a.scheduled - *b.scheduled);
        if (order != 0) {
            return order;
        }
    }
    // Compares character codes, not the order of the user's language: "zoo" comes before "äpfel".
    return a.title.compare(b.title);
}

// Every title in lower case, one after the other in one text, with where each one starts: a
// list of thousands of jobs would otherwise make a text for each title.
QString lowerTitlesOf(const std::vector<JobModel>& jobs, std::vector<qsizetype>& starts) {
    // Only a size to reserve: lower-casing text outside ASCII may change its length, and the text
    // then grows as needed.
    qsizetype length = 0;
    for (const JobModel& job : jobs) {
        length += job.title.size();
    }
    QString titles;
    titles.reserve(length);
    starts.reserve(jobs.size() + 1);
    for (const JobModel& job : jobs) {
        starts.push_back(titles.size());
        if (!isAscii(job.title)) {
            titles.append(job.title.toLower());
            continue;
        }
        // Written straight into the text: appending a character at a time costs more than
        // the lowering itself.
        const qsizetype at = titles.size();
        titles.resize(at + job.title.size());
        std::transform(job.title.cbegin(), job.title.cend(), titles.begin() + at, [](QChar c) {
            const char16_t unit = c.unicode();
            return QChar(unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit);
        });
    }
    // A closing entry, so that the last title has an end like the others. Titles "Ab" and "C" give
    // "abc" with starts 0, 2 and 3.
    starts.push_back(titles.size());
    return titles;
}

}  // namespace

int jobDisplayComparator(const JobModel& a, const JobModel& b) {
    // Both texts must live until the comparison is done, since the keys only view them.
    const QString aTitle = a.title.toLower();
    const QString bTitle = b.title.toLower();
    return compareKeys(DisplayKey(a, aTitle), DisplayKey(b, bTitle));
}

std::vector<const JobModel*> jobsInDisplayOrder(const std::vector<JobModel>& jobs) {
    std::vector<qsizetype> starts;
    const QString titles = lowerTitlesOf(jobs, starts);
    // Taken once the text is complete, because growing it could move its characters away from
    // under the views.
    const QStringView allTitles(titles);
    std::vector<DisplayKey> keys;
    keys.reserve(jobs.size());
    // Jobs share their scheduled days and times: each one is turned into an instant once.
    QHash<std::pair<QString, QString>, std::optional<std::int64_t>> instants;
    for (size_t i = 0; i < jobs.size(); ++i) {
        const JobModel& job = jobs[i];
        std::optional<std::int64_t> scheduled;
        if (job.scheduledDate) {
            const std::pair<QString, QString> when{*job.scheduledDate,
                                                   job.scheduledTime.value_or(QString())};
            auto known = instants.constFind(when);
            if (known == instants.cend()) {
                // A date that cannot be read is remembered too, as no value, so it is tried and
                // fails only once per distinct date and time.
                known = instants.insert(when, scheduledMicroseconds(job));
            }
            scheduled = *known;
        }
        keys.emplace_back(job, allTitles.sliced(starts[i], starts[i + 1] - starts[i]), scheduled);
    }
    // Moves the small keys about rather than whole jobs with their texts and files.
    std::stable_sort(keys.begin(), keys.end(), [](const DisplayKey& a, const DisplayKey& b) {
        return compareKeys(a, b) < 0;
    });
    std::vector<const JobModel*> sorted;
    sorted.reserve(keys.size());
    for (const DisplayKey& key : keys) {
        sorted.push_back(key.job);
    }
    return sorted;
}

}  // namespace tarnwell
