// The stored texts of the two job statuses and the job list's order.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "features/job/data/models/job_model.h"
#include "features/job/domain/job_display_comparator.h"
#include "features/job/domain/job_lifecycle_status.h"
#include "features/job/domain/job_sync_status.h"
#include "time_zone.h"

namespace tarnwell::testing {

namespace {

// A table of texts against the status each one must read as. Letter case does not matter, and "In
// Progress" may be written with or without its space, but "in_progress" is no known spelling. A
// text that matches nothing, the empty one included, reads as assigned instead of failing, so a
// mistyped status shows up as a wrong value and not as an error.
TEST(JobStatusTest, LifecycleTextsReadInAnyCaseAndFallBackToAssigned) {
    const std::pair<const char*, JobLifecycleStatus> cases[] = {
        {"assigned", JobLifecycleStatus::assigned},
        {"UNASSIGNED", JobLifecycleStatus::unassigned},
        {"In Progress", JobLifecycleStatus::inProgress},
        {"INPROGRESS", JobLifecycleStatus::inProgress},
        {"inProgress", JobLifecycleStatus::inProgress},
        {"Completed", JobLifecycleStatus::completed},
        {"overdue", JobLifecycleStatus::overdue},
        {"cancelled", JobLifecycleStatus::cancelled},
        {"in_progress", JobLifecycleStatus::assigned},
        {"closed", JobLifecycleStatus::assigned},
        {"", JobLifecycleStatus::assigned},
    };
    for (const auto& [text, status] : cases) {
        EXPECT_EQ(jobLifecycleStatusFromString(QString::fromLatin1(text)), status) << text;
    }
    // The way back: the text stored for a status must read as that same status, or a job would
    // change status by being saved and loaded. A new status has to be added to this list by hand
    // to be covered.
    for (JobLifecycleStatus status : {JobLifecycleStatus::assigned, JobLifecycleStatus::unassigned,
                                      JobLifecycleStatus::inProgress, JobLifecycleStatus::completed,
                                      JobLifecycleStatus::overdue, JobLifecycleStatus::cancelled}) {
        EXPECT_EQ(jobLifecycleStatusFromString(storedTextOf(status)), status);
    }
    // Pinned by itself, because the round trip above would also pass with "In Progress", which
    // reads back just as well.
    EXPECT_EQ(storedTextOf(JobLifecycleStatus::inProgress), QStringLiteral("inProgress"));
}

// Unlike the lifecycle texts, these are matched with their exact case: "Pending sync" is read
// while "Pending Sync" is not. Anything else, an absent text included, falls back to unSynced.
TEST(JobStatusTest, OnlyTheExactSyncTextsReadAsPendingOrSynced) {
    const std::pair<std::optional<const char*>, JobSyncStatus> cases[] = {
        {"Pending sync", JobSyncStatus::pendingSync}, {"synced", JobSyncStatus::synced},
        {"unSynced", JobSyncStatus::unSynced},        {"Pending Sync", JobSyncStatus::unSynced},
        {"Synced", JobSyncStatus::unSynced},          {"", JobSyncStatus::unSynced},
        {std::nullopt, JobSyncStatus::unSynced},
    };
    for (const auto& [text, status] : cases) {
        // An absent text stays absent here and is not turned into an empty string, so the two
        // inputs are tested apart.
        const std::optional<QString> stored =
            text ? std::optional(QString::fromLatin1(*text)) : std::nullopt;
        EXPECT_EQ(jobSyncStatusFromString(stored), status) << text.value_or("(none)");
    }
    // The texts are spelled out because the reader is case-sensitive: a stored "Synced" would come
    // back as unSynced.
    EXPECT_EQ(storedTextOf(JobSyncStatus::unSynced), QStringLiteral("unSynced"));
    EXPECT_EQ(storedTextOf(JobSyncStatus::pendingSync), QStringLiteral("Pending sync"));
    EXPECT_EQ(storedTextOf(JobSyncStatus::synced), QStringLiteral("synced"));
}

// Builds a job with just the fields the order looks at. Passing {} for the status gives the enum's
// zero value, not the default argument. The sort test below mixes both and expects "none" between
// "later" and "soon", which holds only if the zero value ranks level with assigned.
JobModel job(const char* title, JobLifecycleStatus status = JobLifecycleStatus::assigned,
             std::optional<const char*> date = std::nullopt,
             std::optional<const char*> time = std::nullopt) {
    JobModel model;
    // UTF-8, because the sort test passes accented titles; Latin-1 would split each such letter
    // into two characters.
    model.title = QString::fromUtf8(title);
    model.lifecycleStatus = status;
    // A missing date leaves the field as the model made it, while an empty text is stored as a
    // date that cannot be read.
    if (date) {
        model.scheduledDate = QString::fromLatin1(*date);
    }
    if (time) {
        model.scheduledTime = QString::fromLatin1(*time);
    }
    return model;
}

// Sorts its own copy, so the caller's jobs keep their order. std::sort needs a consistent ordering
// from the comparator and may swap jobs that compare equal, so callers should give titles that
// differ.
QStringList sortedTitles(std::vector<JobModel> jobs) {
    std::sort(jobs.begin(), jobs.end(),
              [](const JobModel& a, const JobModel& b) { return jobDisplayComparator(a, b) < 0; });
    QStringList titles;
    for (const JobModel& model : jobs) {
        titles << model.title;
    }
    return titles;
}

class JobDisplayOrderTest : public ::testing::TestWithParam<const char*> {
protected:
    // Built with the fixture, so the zone is in place before the test body makes or compares a
    // job.
    ScopedTimeZone zone_{GetParam()};
};

TEST_P(JobDisplayOrderTest, StatusesRankOverdueFirstAndCancelledLast) {
    using S = JobLifecycleStatus;
    // The titles are the status names, and in alphabetical order "assigned" would come first, so
    // neither the title nor the order given can produce the expected list.
    EXPECT_EQ(
        sortedTitles({job("assigned", S::assigned), job("overdue", S::overdue),
                      job("cancelled", S::cancelled), job("unassigned", S::unassigned),
                      job("completed", S::completed), job("inProgress", S::inProgress)}),
        QStringList({"overdue", "unassigned", "inProgress", "assigned", "completed", "cancelled"}));
}

// Each pair is written in its expected order. Where status or schedule should decide, the first
// job is titled "z" and the second "a", so a comparison that fell through to the title would come
// out reversed.
TEST_P(JobDisplayOrderTest, PairsCompareByScheduleThenTitle) {
    struct Case {
        const char* what;
        JobModel first;
        JobModel second;
    };
    // "alpha" before "Beta" needs lower-casing, since a capital B sorts before a small a by
    // character code. An unreadable time costs the job its date as well: if "noon" merely meant no
    // time, the two jobs would tie on the day and "a" would win. For two unreadable dates the
    // texts are not compared either, as "2024-05" would then put "b" first.
    const Case cases[] = {
        {"a scheduled job before one without a date", job("z", {}, "2024-05-02"), job("a")},
        {"the earlier time of one day first", job("z", {}, "2024-05-02", "09:00"),
         job("a", {}, "2024-05-02", "14:30")},
        {"the earlier day first", job("z", {}, "2024-05-01", "23:59"),
         job("a", {}, "2024-05-02", "00:01")},
        {"same date and time: lower-case titles", job("alpha", {}, "2024-05-02", "09:00"),
         job("Beta", {}, "2024-05-02", "09:00")},
        {"no dates: lower-case titles", job("alpha"), job("Beta")},
        {"an unreadable date counts as none", job("z", {}, "2024-05-02"), job("a", {}, "soon")},
        {"an unreadable time counts as none", job("z", {}, "2024-05-02"),
         job("a", {}, "2024-05-02", "noon")},
        {"two unreadable dates: titles", job("a", {}, "soon"), job("b", {}, "2024-05")},
        {"status before schedule", job("z", JobLifecycleStatus::overdue),
         job("a", JobLifecycleStatus::assigned, "2024-05-02")},
    };
    for (const Case& c : cases) {
        // Both directions are checked, because a sort relies on the comparator changing sign when
        // its arguments are swapped.
        EXPECT_LT(jobDisplayComparator(c.first, c.second), 0) << c.what;
        EXPECT_GT(jobDisplayComparator(c.second, c.first), 0) << c.what;
    }
    // Titles that differ only in case are a true tie, with no further rule to separate them.
    EXPECT_EQ(jobDisplayComparator(job("Same"), job("same")), 0);
}

TEST_P(JobDisplayOrderTest, ASortWithUnreadableDatesNeitherThrowsNorLosesJobs) {
    std::vector<JobModel> jobs;
    // Each date text also serves as the title, so the result shows where each date went. The two
    // readable dates lead by day; the others follow by title, with the empty one first and
    // "2024-05-xx" before the words.
    for (const char* date : {"soon", "2024-05-03", "", "2024-05-xx", "2024-05-01", "later"}) {
        jobs.push_back(job(date, {}, date));
    }
    jobs.push_back(job("none"));
    EXPECT_EQ(sortedTitles(jobs),
              QStringList({"2024-05-01", "2024-05-03", "", "2024-05-xx", "later", "none", "soon"}));
}

// The list's sort works each key out once, lower-casing most titles by hand; it must give the
// comparator's order, equal jobs in the order given.
TEST_P(JobDisplayOrderTest, TheListsSortKeepsTheComparatorsOrder) {
    using S = JobLifecycleStatus;
    std::vector<JobModel> jobs;
    for (const char* title :
         {"Zeta", "\u00e9b\u00e8ne", "\u00c9clair", "alpha", "\u00c4RGER", "Alpha", "beta",
          "\u0130stanbul", "istanbul", "[Bracket]", "_under", "Same", "same", "SAME"}) {
        jobs.push_back(job(title));
    }
    jobs.push_back(job("late", S::assigned, "2024-05-02", "14:30"));
    jobs.push_back(job("early", S::assigned, "2024-05-02", "09:00"));
    jobs.push_back(job("Early", S::assigned, "2024-05-02", "9:0"));
    jobs.push_back(job("bad", S::assigned, "2024-05-xx"));
    jobs.push_back(job("overdue", S::overdue));
    jobs.push_back(job("Cancelled", S::cancelled, "2024-05-01"));

    std::vector<JobModel> expected = jobs;
    // A stable sort, since the ties must stay in the order given and std::sort does not promise
    // that. The expected order comes from the comparator itself, so a time such as "9:0" needs no
    // ruling here on whether it can be read.
    std::stable_sort(expected.begin(), expected.end(), [](const JobModel& a, const JobModel& b) {
        return jobDisplayComparator(a, b) < 0;
    });
    QStringList expectedTitles;
    for (const JobModel& model : expected) {
        expectedTitles << model.title;
    }
    QStringList titles;
    // The sort hands back pointers to jobs, not copies, so the titles are read while the vector is
    // still alive.
    for (const JobModel* model : jobsInDisplayOrder(jobs)) {
        titles << model->title;
    }
    EXPECT_EQ(titles, expectedTitles);
    EXPECT_TRUE(jobsInDisplayOrder({}).empty());
}

// Each order test runs once per zone, so an order that shifted with the local time could not pass
// unnoticed by running in a single one.
INSTANTIATE_TEST_SUITE_P(TimeZones, JobDisplayOrderTest, ::testing::Values(kAuckland, kNewYork));

}  // namespace

}  // namespace tarnwell::testing
