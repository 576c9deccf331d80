// The booking sections of the register and enterprise-job pages: which section a booking goes
// to, its rows, the overdue marks by local calendar day, and the box's header, border and shadow.
#include <gtest/gtest.h>

#include <QGraphicsDropShadowEffect>
#include <QLabel>

#include "core/presentation/widgets/figma/default_value_widget.h"
#include "core/presentation/widgets/figma/elided_label.h"
#include "core/presentation/widgets/figma/expand_controller.h"
#include "core/presentation/widgets/figma/figma_colors.h"
#include "core/presentation/widgets/figma/section_box_frame.h"
#include "features/job_resource_booking/presentation/widgets/completed_jobs_section.h"
#include "features/job_resource_booking/presentation/widgets/completed_jobs_section_box.h"
#include "features/job_resource_booking/presentation/widgets/job_resource_booking_sections.h"
#include "features/job_resource_booking/presentation/widgets/upcoming_jobs_section.h"
#include "features/job_resource_booking/presentation/widgets/upcoming_jobs_section_box.h"
#include "features/register_feature/register/presentation/widgets/register_details_root_container.h"
#include "record_panel_fixture.h"
#include "time_zone.h"

namespace tarnwell::testing {
namespace {

// 11 March 2025, 11:00 in Auckland (UTC+13), still 10 March in UTC.
const DateTime kNow = DateTime::utc(2025, 3, 10, 22, 0);

// The default survey types have an empty one in the middle, so the expected text "Fauna, Flora"
// also shows that blanks are left out without a stray comma.
JobResourceBookingModel booking(const char* name, std::optional<DateTime> completed,
                                std::optional<DateTime> due,
                                std::vector<const char*> surveyTypes = {"Fauna", "", "Flora"}) {
    JobResourceBookingModel model;
    model.isActive = true;
    model.booking = QString::fromUtf8(name);
    model.completedDate = completed;
    model.dueByDate = due;
    model.officer = QStringLiteral("B. Cole");
    model.status = QStringLiteral("Booked");
    // Gives the optional list a value even when no types are passed, so `{}` means a booking with
    // an empty list, not one without a list.
    model.surveys.emplace();
    for (const char* type : surveyTypes) {
        SurveyModel survey;
        // A null entry adds a survey whose type was never set, as opposed to "", which sets an
        // empty one.
        if (type != nullptr) {
            survey.surveyType = QString::fromUtf8(type);
        }
        model.surveys->push_back(survey);
    }
    return model;
}

// Runs the booking sections at a fixed instant in a fixed zone. Both are needed: whether a booking
// is overdue depends on the local calendar day of the due date and of now, so a change to either
// would move the expected results.
class ResourceBookingSectionsTest : public RecordPanelTest {
protected:
    JobResourceBookingSections::Clock clock_ = [] {
        return kNow;
    };

    // The box of one booking, built and shown.
    SectionBoxFrame* builtBox(const std::shared_ptr<ISectionBox>& box) {
        // The cast gives null when the built widget is of another class. A function that returns a
        // value can't use ASSERT, so the mismatch is recorded here and the null still goes to the
        // caller.
        auto* frame = qobject_cast<SectionBoxFrame*>(column(box->build(context_)));
        EXPECT_NE(frame, nullptr);
        return frame;
    }

    // Finds the due date by its row label and returns an invalid colour when there is no such row,
    // which is what the cases without one expect. The cast relies on that row holding a
    // DefaultValueWidget with a colour set.
    static QColor dueColourOf(const ISectionBox& box) {
        for (const auto& row : box.elementContentList()) {
            if (row->nameWidget()->name() == QStringLiteral("Due By Date:")) {
                return *static_cast<const DefaultValueWidget&>(*row->valueWidget()).color();
            }
        }
        return {};
    }

    // Puts Auckland in force for the whole test; a test that needs another zone sets one on top of
    // it in its own scope.
    ScopedTimeZone zone_{kAuckland};
};

// Now is 11 March 11:00 local. Survey A was completed at 22:00 UTC on 9 March, which is 10 March
// 11:00 local, so its row reads 10/03/25. Survey B's completion lies ahead, so it still counts as
// upcoming and shows only its due date. Survey C is due on 10 March at 23:00 local and is overdue;
// Survey D, two hours later, is due on 11 March at 01:00 and is not.
TEST_F(ResourceBookingSectionsTest, EachBookingGoesToItsSectionWithItsRows) {
    const struct {
        const char* name;
        JobResourceBookingModel booking;
        const char* section;
        QStringList rows;
        QColor dueColour;
    } cases[] = {
        {"completed yesterday",
         booking("Survey A", DateTime::utc(2025, 3, 9, 22), DateTime::utc(2025, 3, 1)),
         "Completed",
         {"Plain Job Name: = Survey A", "Plain Completed Date: = 10/03/25",
          "Plain Officer: = B. Cole", "Plain Status: = Booked", "Plain Surveys: = Fauna, Flora"},
         QColor()},
        {"completion in the future",
         booking("Survey B", DateTime::utc(2025, 3, 12), DateTime::utc(2025, 3, 14)),
         "Upcoming",
         {"Plain Job Name: = Survey B", "Plain Due By Date: = 14/03/25", "Plain Officer: = B. Cole",
          "Plain Status: = Booked", "Plain Surveys: = Fauna, Flora"},
         FigmaColors::kValueText},
        {"due yesterday in local time, the same day as now in UTC",
         booking("Survey C", std::nullopt, DateTime::utc(2025, 3, 10, 10, 0), {}),
         "Upcoming",
         {"Plain Job Name: = Survey C", "Plain Due By Date: = 10/03/25 (Overdue)",
          "Plain Officer: = B. Cole", "Plain Status: = Booked"},
         FigmaColors::kFlagged},
        {"due today in local time, yesterday in UTC",
         booking("Survey D", std::nullopt, DateTime::utc(2025, 3, 10, 12, 0), {"", nullptr}),
         "Upcoming",
         {"Plain Job Name: = Survey D", "Plain Due By Date: = 11/03/25", "Plain Officer: = B. Cole",
          "Plain Status: = Booked"},
         FigmaColors::kValueText},
        {"neither date",
         booking("Survey E", std::nullopt, std::nullopt, {"Fauna"}),
         "Upcoming",
         {"Plain Job Name: = Survey E", "Plain Officer: = B. Cole", "Plain Status: = Booked",
          "Plain Surveys: = Fauna"},
         QColor()},
    };
    for (const auto& c : cases) {
        JobResourceBookingSections::SectionList sections;
        // One booking at a time into a new list, so the single section and its first box belong to
        // this case.
        JobResourceBookingSections::insert({c.booking}, sections, clock_);
        // Fatal, because the lines below index the list; a wrong count ends the test and the
        // remaining cases don't run.
        ASSERT_EQ(sections.size(), 1) << c.name;
        const bool completed = dynamic_cast<CompletedJobsSection*>(sections[0].get()) != nullptr;
        EXPECT_EQ(completed ? "Completed" : "Upcoming", std::string(c.section)) << c.name;
        const ISectionBox& box = *sections[0]->sectionBoxList()[0];
        // Section and box are chosen separately, so this checks that they agree on the booking
        // being completed.
        EXPECT_EQ(dynamic_cast<const CompletedJobsSectionBox*>(&box) != nullptr, completed)
            << c.name;
        EXPECT_EQ(rowsOf(sections), c.rows) << c.name;
        // An invalid colour in the table stands for no due row at all: the completed booking hides
        // its due date, and Survey E has none.
        EXPECT_EQ(dueColourOf(box), c.dueColour) << c.name;
    }
}

// A section exists only if it has a booking, and completed jobs come before upcoming ones. The
// first call adds nothing, so the same list can be used for the second. "Later" has no date, yet
// shares the upcoming section with "Next".
TEST_F(ResourceBookingSectionsTest, SectionsInOrderAndNoneWithoutBookings) {
    JobResourceBookingSections::SectionList sections;
    JobResourceBookingSections::insert({}, sections, clock_);
    EXPECT_TRUE(sections.isEmpty());
    JobResourceBookingSections::insert({booking("Done", DateTime::utc(2025, 3, 1), std::nullopt),
                                        booking("Next", std::nullopt, DateTime::utc(2025, 3, 20)),
                                        booking("Later", std::nullopt, std::nullopt)},
                                       sections, clock_);
    EXPECT_EQ(describe(sections),
              (QStringList{"Other:Completed jobs (ordered by Completed Date)[Other]",
                           "Other:Upcoming jobs (ordered by Due Date)[Other,Other]"}));
    EXPECT_TRUE(sections[0]->showLabel());
    EXPECT_TRUE(sections[1]->showLabel());
}

// Compares calendar days, not elapsed hours, where the two are easiest to mix up: 6 April has 25
// hours in Auckland.
TEST_F(ResourceBookingSectionsTest, OverdueByLocalDayAcrossTheEndOfDaylightTime) {
    // Daylight time ends in Auckland at 03:00 on 6 April 2025; now is 7 April, 00:30 local.
    const JobResourceBookingSections::Clock afterTheChange = [] {
        // A local time is read in the zone in force at the moment of the call, so this clock is
        // used only before the switch to New York below.
        return DateTime::local(2025, 4, 7, 0, 30);
    };
    // Only 31 minutes before now, but on the previous day, so it is overdue.
    EXPECT_TRUE(JobResourceBookingSections::isOverdue(
        booking("a", std::nullopt, DateTime::local(2025, 4, 6, 23, 59)), afterTheChange));
    // Half an hour before now and already past, but due today; a booking becomes overdue only once
    // its day is over.
    EXPECT_FALSE(JobResourceBookingSections::isOverdue(
        booking("b", std::nullopt, DateTime::local(2025, 4, 7, 0, 0)), afterTheChange));
    // 01:00 comes before the clocks go back, so 24 and a half hours have passed by now, and it
    // still counts as the day before.
    EXPECT_TRUE(JobResourceBookingSections::isOverdue(
        booking("c", std::nullopt, DateTime::local(2025, 4, 6, 1, 0)), afterTheChange));
    // Far from UTC the other way, the same instants fall on other days.
    const ScopedTimeZone newYork(kNewYork);
    // New York is at UTC-4 here, so now is 10 March 18:00 and this date is 06:00 on the same day.
    // In Auckland the same pair of instants falls on two days and is overdue.
    EXPECT_FALSE(JobResourceBookingSections::isOverdue(
        booking("d", std::nullopt, DateTime::utc(2025, 3, 10, 10, 0)), clock_));
    // 03:00 UTC is 23:00 on 9 March in New York, the day before now.
    EXPECT_TRUE(JobResourceBookingSections::isOverdue(
        booking("e", std::nullopt, DateTime::utc(2025, 3, 10, 3, 0)), clock_));
}

// Follows one overdue box through closed, open and closed again. The red border and date are
// checked while it is closed, and the shadow must go when it opens and come back when it closes.
TEST_F(ResourceBookingSectionsTest, OverdueBoxIsRedAndCastsAShadowOnlyWhileCollapsed) {
    const auto overdue = JobResourceBookingSections::boxOf(
        booking("Late", std::nullopt, DateTime::utc(2025, 3, 8)), clock_);
    ASSERT_TRUE(std::dynamic_pointer_cast<UpcomingJobsSectionBox>(overdue)->isOverdue());
    SectionBoxFrame* frame = builtBox(overdue);
    EXPECT_EQ(frame->border(), FigmaColors::kFlagged);
    // The widget owns its effect and deletes it when the effect is removed, so this pointer is not
    // used once the box has been opened; the later checks ask the frame again.
    auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(frame->graphicsEffect());
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->color(), UpcomingJobsSectionBox::kShadowColor);
    EXPECT_EQ(shadow->offset(), QPointF(0, 4));
    EXPECT_EQ(shadow->blurRadius(), 4);
    auto* date = frame->findChild<QLabel*>(QStringLiteral("bookingDate"));
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->text(), QStringLiteral("08/03/25"));
    // A label draws its text in the palette's WindowText colour, so this is the colour of the date
    // as seen.
    EXPECT_EQ(date->palette().color(QPalette::WindowText), FigmaColors::kFlagged);
    EXPECT_EQ(frame->findChild<ElidedLabel*>(QStringLiteral("bookingSurveys"))->text(),
              QStringLiteral("Fauna, Flora"));

    auto* controller = frame->findChild<ExpandController*>();
    // Drives the box through its controller, with no click or animation to simulate.
    controller->setExpanded(true);
    EXPECT_EQ(frame->graphicsEffect(), nullptr);
    controller->setExpanded(false);
    EXPECT_NE(frame->graphicsEffect(), nullptr);

    // Due nine days after now: the ordinary border and date colour, and no shadow even though the
    // box is closed.
    SectionBoxFrame* onTime = builtBox(JobResourceBookingSections::boxOf(
        booking("On time", std::nullopt, DateTime::utc(2025, 3, 20)), clock_));
    EXPECT_EQ(onTime->border(), FigmaColors::kBoxBorder);
    EXPECT_EQ(onTime->graphicsEffect(), nullptr);
    EXPECT_EQ(onTime->findChild<QLabel*>(QStringLiteral("bookingDate"))
                  ->palette()
                  .color(QPalette::WindowText),
              FigmaColors::kValueText);
}

// The completion date wins over the due date: completed on 2 March and due on 25 March gives
// 02/03/25. Midnight UTC is 13:00 in Auckland, so the day stays the same.
TEST_F(ResourceBookingSectionsTest, HeaderDateIsTheCompletionOrTheDueDateOrNone) {
    SectionBoxFrame* completed = builtBox(JobResourceBookingSections::boxOf(
        booking("Done", DateTime::utc(2025, 3, 2), DateTime::utc(2025, 3, 25)), clock_));
    EXPECT_EQ(completed->findChild<QLabel*>(QStringLiteral("bookingDate"))->text(),
              QStringLiteral("02/03/25"));
    SectionBoxFrame* undated = builtBox(JobResourceBookingSections::boxOf(
        booking("Some day", std::nullopt, std::nullopt, {"", ""}), clock_));
    // Without a date there is no date label at all, whereas the surveys label exists and is merely
    // empty.
    EXPECT_EQ(undated->findChild<QLabel*>(QStringLiteral("bookingDate")), nullptr);
    EXPECT_EQ(undated->findChild<ElidedLabel*>(QStringLiteral("bookingSurveys"))->text(),
              QString());
}

// Checks the order on the whole page. The section list is read straight after initRootContainer(),
// without loading the page into the host. The record has no attributes, yet the register data
// section still comes first.
TEST_F(ResourceBookingSectionsTest, TheRegisterPageShowsItsBookingsAfterItsContacts) {
    auto record = registerRecord({}, {contact("Ada Pennick", "", std::nullopt, std::nullopt)},
                                 {booking("Done", DateTime::utc(2025, 3, 1), std::nullopt)});
    record->registerGroup.set(QString());
    record->registerType.set(QStringLiteral("Consent"));
    record->registerSubType.set(QString());
    auto page = std::make_shared<RegisterDetailsRootContainer>(record, clock_);
    page->initRootContainer(context_, new DefaultCloseButton({}), drawer_);
    EXPECT_EQ(
        describe(page->sectionList()),
        (QStringList{"General:Register Data[Default]", "Other:Linked/Related Contacts[Default]",
                     "Other:Completed jobs (ordered by Completed Date)[Other]"}));
}

}  // namespace
}  // namespace tarnwell::testing
