// The display order of resource bookings and their completed and upcoming tests, with the clock
// fixed.
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <random>

#include "features/job_resource_booking/domain/models/job_resource_booking_model.h"

namespace tarnwell::testing {

namespace booking_order_cases {

// The ordering tests never read this instant, since compareTo takes only the other booking; it is
// for the clock passed to the completed and upcoming checks.
const DateTime kNow = DateTime::utc(2024, 3, 10, 12);

// Leaving out dueBy gives a booking without a due date, and nullopt for both dates gives an
// undated one. The name is set each time, which namesOf relies on.
JobResourceBookingModel bookingOf(const char* name, std::optional<DateTime> completed,
                                  std::optional<DateTime> dueBy = std::nullopt) {
    JobResourceBookingModel booking;
    booking.booking = QString::fromLatin1(name);
    booking.completedDate = completed;
    booking.dueByDate = dueBy;
    return booking;
}

// Dereferences the optional name without a check, so it may only be given bookings that have one.
QStringList namesOf(const std::vector<JobResourceBookingModel>& bookings) {
    QStringList names;
    for (const JobResourceBookingModel& booking : bookings) {
        names << *booking.booking;
    }
    return names;
}

TEST(JobResourceBookingOrderTest, CompletedLatestFirstThenDueEarliestFirstThenUndated) {
    // A completed date in the future still sorts among the completed ones; a local time is
    // compared as the instant it names.
    std::vector<JobResourceBookingModel> bookings = {
        bookingOf("due 2 April", std::nullopt, DateTime::utc(2024, 4, 2)),
        bookingOf("undated", std::nullopt),
        bookingOf("completed 3 March", DateTime::utc(2024, 3, 3), DateTime::utc(2024, 1, 1)),
        bookingOf("due 1 April", std::nullopt, DateTime::utc(2024, 4, 1)),
        bookingOf("completed 1 June", DateTime::utc(2024, 6, 1)),
        bookingOf("completed 5 March", DateTime::local(2024, 3, 5, 12)),
    };
    // The booking completed on 3 March is due on 1 January, before every other due date, yet it
    // comes third: once there is a completed date, the due date plays no part here.
    const QStringList expected{"completed 1 June", "completed 5 March", "completed 3 March",
                               "due 1 April",      "due 2 April",       "undated"};
    // A fixed seed repeats the same shuffles in every run, so a failure can be reproduced.
    std::mt19937 shuffler(49);
    for (int round = 0; round < 20; ++round) {
        std::ranges::shuffle(bookings, shuffler);
        // No two of the six bookings tie, so the unstable sort has just one correct result. A tied
        // pair added here would make the expected list depend on the shuffle.
        std::ranges::sort(bookings, [](const auto& first, const auto& second) {
            return first.compareTo(second) < 0;
        });
        ASSERT_EQ(namesOf(bookings), expected);
    }
}

TEST(JobResourceBookingOrderTest, CompareToIsAntisymmetricAndEqualOnlyWithinATie) {
    struct Case {
        const char* name;
        JobResourceBookingModel first;
        JobResourceBookingModel second;
        int expected;
    };
    const DateTime march3 = DateTime::utc(2024, 3, 3);
    const DateTime march5 = DateTime::utc(2024, 3, 5);
    // In the two-zone case only the second booking has a due date, and the result is still 0: due
    // dates do not break a tie between equal completed instants.
    const Case cases[] = {
        {"both completed", bookingOf("a", march5), bookingOf("b", march3), -1},
        {"only the first completed", bookingOf("a", march3), bookingOf("b", std::nullopt, march3),
         -1},
        {"neither completed, both due", bookingOf("a", std::nullopt, march3),
         bookingOf("b", std::nullopt, march5), -1},
        {"only the first due", bookingOf("a", std::nullopt, march5), bookingOf("b", std::nullopt),
         -1},
        {"same completed instant in two zones", bookingOf("a", march3),
         bookingOf("b", march3.toLocal(), march5), 0},
        {"no dates at all", bookingOf("a", std::nullopt), bookingOf("b", std::nullopt), 0},
    };
    for (const Case& pair : cases) {
        SCOPED_TRACE(pair.name);
        // The exact value is compared, not just its sign, so compareTo has to return -1, 0 or 1.
        EXPECT_EQ(pair.first.compareTo(pair.second), pair.expected);
        EXPECT_EQ(pair.second.compareTo(pair.first), -pair.expected);
    }
}

TEST(JobResourceBookingOrderTest, CompletedOnlyStrictlyBeforeNow) {
    struct Case {
        const char* name;
        std::optional<DateTime> completed;
        bool completedJob;
    };
    // One second before noon counts as completed, while noon itself does not, whether written in
    // UTC or in local time.
    const Case cases[] = {
        {"no completed date", std::nullopt, false},
        {"a second before now", DateTime::utc(2024, 3, 10, 11, 59, 59), true},
        {"exactly now", kNow, false},
        {"exactly now in local time", kNow.toLocal(), false},
        {"in the future", DateTime::utc(2024, 6, 1), false},
    };
    const JobResourceBookingModel::Clock clock = [] {
        return kNow;
    };
    for (const Case& booking : cases) {
        SCOPED_TRACE(booking.name);
        const JobResourceBookingModel model = bookingOf("b", booking.completed);
        EXPECT_EQ(model.isCompletedJob(clock), booking.completedJob);
        // Upcoming is the exact opposite of completed, so a booking without a completed date is
        // upcoming too.
        EXPECT_EQ(model.isUpcomingJob(clock), !booking.completedJob);
    }
}

}  // namespace booking_order_cases

}  // namespace tarnwell::testing
