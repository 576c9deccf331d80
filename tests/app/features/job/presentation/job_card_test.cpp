// Job cards and their badges, as a user reads them.
#include "features/job/presentation/widgets/job_card.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/widgets/figma/status_pill.h"
#include "features/home/presentation/selectable_text_area.h"
#include "features/job/presentation/cubit/job_list_cubit.h"
#include "features/job/presentation/cubit/job_list_state.h"
#include "features/job/presentation/widgets/job_card_list_view_model.h"
#include "features/job/presentation/widgets/job_card_mobile.h"
#include "features/job/presentation/widgets/job_lifecycle_status_render_widget.h"
#include "features/job/presentation/widgets/job_sync_status_render_widget.h"
#include "test_deadline.h"
#include "time_zone.h"

namespace tarnwell::testing {

namespace {

// Makes the smallest job the card tests need. Its id of 5 matters: the highlighting test compares
// it with the ids held in the list states. Empty optionals leave the job without a schedule.
JobModel scheduledCardJob(std::optional<QString> date, std::optional<QString> time) {
    JobModel job;
    job.id = 5;
    job.title = QStringLiteral("Inspect pump");
    job.scheduledDate = std::move(date);
    job.scheduledTime = std::move(time);
    return job;
}

// Collects the texts of all labels below the card, nested and hidden ones included; a null name
// takes every label. The tests compare whole lists, so a label that is missing, surplus or out of
// order makes them fail.
QStringList cardTextsOf(const QWidget& card, const char* name) {
    QStringList texts;
    for (const QLabel* label : card.findChildren<QLabel*>()) {
        if (name == nullptr || label->objectName() == QLatin1String(name)) {
            texts << label->text();
        }
    }
    return texts;
}

// Built once and shared by the tests whose card has no selection. It is const, so no test can
// change it for another.
const JobListState kCardNothingSelected = JobListState::initial();

TEST(JobCardTest, TheScheduledLineShowsTheDayGivenAndTheLocalClockTime) {
    struct Case {
        std::optional<QString> date;
        std::optional<QString> time;
        // Empty when no line is expected, in which case the card must have no schedule label at
        // all, not merely an empty one.
        std::optional<QString> shown;
    };
    // An empty time counts as no time, so the day stands alone. An unreadable time drops the whole
    // line, even with a good date, and a time without a date shows nothing. Seconds are cut, not
    // rounded: 09:05:59 gives 9:05. The gap before am or pm is the narrow no-break space U+202F,
    // so an ordinary space in an expected text would not match.
    const std::vector<Case> cases = {
        {QStringLiteral("2024-03-05"), std::nullopt, QStringLiteral("05/03/2024")},
        {QStringLiteral("2024-03-05"), QStringLiteral(""), QStringLiteral("05/03/2024")},
        {QStringLiteral("2024-03-05"), QStringLiteral("14:30"),
         QStringLiteral("05/03/2024 2:30\u202Fpm")},
        {QStringLiteral("2024-03-05"), QStringLiteral("09:05:59"),
         QStringLiteral("05/03/2024 9:05\u202Fam")},
        {std::nullopt, QStringLiteral("14:30"), std::nullopt},
        {QStringLiteral(""), std::nullopt, std::nullopt},
        {QStringLiteral("next week"), std::nullopt, std::nullopt},
        {QStringLiteral("2024-03-05"), QStringLiteral("half past two"), std::nullopt},
    };
    // The expected texts are the same in all three zones: 14:30 reads 2:30 pm in each. A
    // conversion through UTC on one side only would shift the clock time, and near midnight the
    // day, and at least one zone would show it.
    for (const char* zone : {kAuckland, kNewYork, kLordHowe}) {
        const ScopedTimeZone pinned(zone);
        for (const Case& each : cases) {
            const JobModel job = scheduledCardJob(each.date, each.time);
            const std::optional<QString> line = JobCard::generateScheduleDateTime(job);
            EXPECT_EQ(line, each.shown) << zone << " " << each.date.value_or("-").toStdString()
                                        << " " << each.time.value_or("-").toStdString() << " gave "
                                        << line.value_or("none").toStdString();
            // The same job goes through a whole card as well, to tie the static function's result
            // to the label a user sees.
            const JobCard card(job, kCardNothingSelected);
            EXPECT_EQ(cardTextsOf(card, "schedule"),
                      each.shown ? QStringList{*each.shown} : QStringList{});
        }
    }
}

TEST(JobCardTest, TemplateLinesAreReadOnlyFromTextLabelsAndValuesOfTheFirstItem) {
    struct Case {
        const char* name;
        QString cardTemplate;
        QStringList labels;
        QStringList values;
    };
    // The first case has two items, and X and Y of the second must not appear. Each label gains a
    // colon and three spaces. In the last case, one of seven entries survives: label and value
    // must both be strings, so the missing, numeric and null ones are skipped, while an empty
    // string is a value and keeps its row. Broken or foreign JSON gives no rows and no error.
    const std::vector<Case> cases = {
        {"downloaded",
         R"({"Items":[{"DisplayValues":[{"Label":"Asset","Value":"P-12"},)"
         R"({"Label":"Crew","Value":"North"}]},{"DisplayValues":[{"Label":"X","Value":"Y"}]}]})",
         {"Asset:   ", "Crew:   "},
         {"P-12", "North"}},
        {"empty", "", {}, {}},
        {"not JSON", "{Items: oops", {}, {}},
        {"not an object", R"([{"DisplayValues":[]}])", {}, {}},
        {"no items", R"({"Other":1})", {}, {}},
        {"items empty", R"({"Items":[]})", {}, {}},
        {"items not a list", R"({"Items":{"DisplayValues":[]}})", {}, {}},
        {"display values not a list", R"({"Items":[{"DisplayValues":"Asset"}]})", {}, {}},
        {"adhoc", R"({"title":"New job","summary":"Made on site"})", {}, {}},
        {"entries of the wrong kinds",
         R"({"Items":[{"DisplayValues":["Asset",7,{"Label":"A"},{"Value":"v"},)"
         R"({"Label":3,"Value":"x"},{"Label":"B","Value":null},{"Label":"Kept","Value":""}]}]})",
         {"Kept:   "},
         {""}},
    };
    for (const Case& each : cases) {
        JobModel job = scheduledCardJob(std::nullopt, std::nullopt);
        job.jobCardTemplate = each.cardTemplate;
        const JobCard card(job, kCardNothingSelected);
        EXPECT_EQ(cardTextsOf(card, "lineLabel"), each.labels) << each.name;
        EXPECT_EQ(cardTextsOf(card, "lineValue"), each.values) << each.name;
        // The view models are counted apart from the card, so a failure tells whether the parsing
        // or the drawing lost a row. The cast avoids comparing signed with unsigned.
        EXPECT_EQ(JobCardListViewModel::fromCardTemplate(each.cardTemplate).size(),
                  static_cast<std::size_t>(each.labels.size()))
            << each.name;
    }
}

TEST(JobCardTest, TitleAddressAndValuesAreShownAsTyped) {
    JobModel job = scheduledCardJob(std::nullopt, std::nullopt);
    job.title = QStringLiteral("<b>Pump</b> <a href='x'>link</a>");
    job.address = QStringLiteral("1 <i>Queen</i> St");
    job.jobCardTemplate = QStringLiteral(
        R"({"Items":[{"DisplayValues":[{"Label":"<u>L</u>","Value":"<b>v</b>"}]}]})");
    const JobCard card(job, kCardNothingSelected);
    EXPECT_EQ(cardTextsOf(card, "title"), QStringList{job.title});
    EXPECT_EQ(cardTextsOf(card, "address"), QStringList{*job.address});
    EXPECT_EQ(cardTextsOf(card, "lineValue"), QStringList{QStringLiteral("<b>v</b>")});
    // QLabel::text() returns the string as it was set, whether or not it is drawn as markup, so
    // the comparisons above cannot tell the two apart. The format has to be checked too: the
    // default, Qt::AutoText, would draw the tags in these texts as rich text.
    for (const QLabel* label : card.findChildren<QLabel*>()) {
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    }
    // An address that is present but empty and one that is absent are different values of the
    // optional, and both must lead to the same fallback text.
    job.address = QString();
    EXPECT_EQ(cardTextsOf(JobCard(job, kCardNothingSelected), "address"),
              QStringList{QStringLiteral("No address found")});
    job.address.reset();
    EXPECT_EQ(cardTextsOf(JobCard(job, kCardNothingSelected), "address"),
              QStringList{QStringLiteral("No address found")});
}

TEST(JobCardTest, LifecycleBadgesHaveTheirTextsAndColours) {
    struct Case {
        JobLifecycleStatus status;
        std::optional<QString> text;
    };
    // Three statuses have a badge and three have none. A new status with a badge needs a row here,
    // as the loop covers just the ones listed.
    for (const Case& each : {Case{JobLifecycleStatus::assigned, QStringLiteral("Assigned")},
                             Case{JobLifecycleStatus::inProgress, QStringLiteral("In Progress")},
                             Case{JobLifecycleStatus::completed, QStringLiteral("Completed")},
                             Case{JobLifecycleStatus::unassigned, std::nullopt},
                             Case{JobLifecycleStatus::overdue, std::nullopt},
                             Case{JobLifecycleStatus::cancelled, std::nullopt}}) {
        const JobLifecycleStatusRenderWidget badge(each.status);
        // The cast gives null for a null badge and also for a widget of another type, so one check
        // covers both ways of having no pill.
        auto* pill = qobject_cast<StatusPill*>(badge.badge());
        EXPECT_EQ(pill != nullptr, each.text.has_value())
            << storedTextOf(each.status).toStdString();
        if (pill != nullptr) {
            EXPECT_EQ(pill->text(), *each.text);
        }
    }
    // The fills as a user sees them: a pale grey, a pale purple and a pale teal.
    const JobLifecycleStatusRenderWidget inProgress(JobLifecycleStatus::inProgress);
    // grab() draws the widget without showing it. The pixel is taken near the left edge at half
    // height. In a grey, blue and green are equal, so blue above green shows that the fill is
    // tinted.
    const QImage drawn = inProgress.badge()->grab().toImage();
    const QColor middle = drawn.pixelColor(2, drawn.height() / 2);
    EXPECT_GT(middle.blue(), middle.green()) << middle.name().toStdString();
}

TEST(JobCardTest, ThePendingSyncBadgeShowsOnlyForAJobWithACompletionTime) {
    struct Case {
        bool completed;
        JobSyncStatus sync;
        bool shown;
    };
    // Both conditions are needed: the pending status and a completion time. Each of the last three
    // rows breaks one of them, so that neither can be dropped unnoticed.
    for (const Case& each :
         {Case{true, JobSyncStatus::pendingSync, true},
          Case{false, JobSyncStatus::pendingSync, false}, Case{true, JobSyncStatus::synced, false},
          Case{true, JobSyncStatus::unSynced, false}}) {
        JobModel job = scheduledCardJob(std::nullopt, std::nullopt);
        job.syncStatus = each.sync;
        if (each.completed) {
            // 1,700,000,000,000,000 microseconds are 1,700,000,000 seconds after the epoch. The
            // moment itself is not checked, only that one is set.
            job.completedOn = DateTime::fromMicrosecondsSinceEpoch(1'700'000'000'000'000, true);
        }
        const JobCard card(job, kCardNothingSelected);
        // Every label is searched, not one name, so the text is found wherever the badge places
        // it.
        EXPECT_EQ(cardTextsOf(card, nullptr).contains(QStringLiteral("Pending sync")), each.shown)
            << each.completed << " " << storedTextOf(each.sync).toStdString();
    }
}

TEST(JobCardTest, AJobWhoseMediaWaitSaysSoUnderItsBadge) {
    for (const bool waiting : {true, false}) {
        JobModel job = scheduledCardJob(std::nullopt, std::nullopt);
        job.syncStatus = JobSyncStatus::pendingSync;
        job.lifecycleStatus = JobLifecycleStatus::completed;
        job.completedOn = DateTime::fromMicrosecondsSinceEpoch(1'700'000'000'000'000, true);
        // This is the one field that differs between the two passes. The badge must show in both,
        // since the note is an addition to it and not a replacement.
        job.filesWaitingForUpload = waiting;
        const JobCard card(job, kCardNothingSelected);
        EXPECT_EQ(cardTextsOf(card, "filesWaiting"),
                  waiting ? QStringList{"Files waiting for upload"} : QStringList())
            << waiting;
        EXPECT_TRUE(cardTextsOf(card, nullptr).contains(QStringLiteral("Pending sync")));
    }
}

TEST(JobCardTest, OnlyTheSelectedOrKeptJobIsHighlighted) {
    // The states share this empty list, so the highlight can come only from the id a state
    // carries, not from finding the job in its list.
    const JobList none = std::make_shared<const std::vector<JobModel>>();
    const JobModel job = scheduledCardJob(std::nullopt, std::nullopt);
    struct Case {
        const char* name;
        JobListState state;
        bool highlighted;
    };
    // The card's job has id 5. Selecting 6 must leave it plain, which shows that ids are compared
    // and not just the kind of state. A refresh that carries 5 keeps the highlight, and one
    // without an id does not.
    const std::vector<Case> cases = {
        {"selected", JobListItemSelectedState(none, 5, DrawerView::defaultView), true},
        {"another selected", JobListItemSelectedState(none, 6, DrawerView::defaultView), false},
        {"kept by a refresh", JobListItemRefreshState(none, 5), true},
        {"refresh without a selection", JobListItemRefreshState(none, std::nullopt), false},
        {"deselected", JobListItemUnSelectedState(none), false},
        {"loaded", JobListDataReadyState(none), false},
    };
    for (const Case& each : cases) {
        const JobCardMobile card(job, each.state);
        EXPECT_EQ(card.card()->isHighlighted(), each.highlighted) << each.name;
    }
}

// Through the window, as a pointer presses, below the home screen's selectable texts: a press on
// any text or badge of the card is the card's, and a second one gives the selection up.
TEST(JobCardTest, APressOnAnyPartOfTheCardSelectsItsJob) {
    JobModel job = scheduledCardJob(QStringLiteral("2026-12-17"), QStringLiteral("09:30"));
    job.address = QStringLiteral("14 Mill Lane");
    job.jobCardTemplate =
        QStringLiteral(R"({"Items":[{"DisplayValues":[{"Label":"Asset","Value":"SW-2231"}]}]})");
    QWidget window;
    // Owned by the window, as are the text area, layout and card below, so none is deleted by
    // hand. The test keeps its own share of the cubit to read the state after each press.
    auto* blocs = new TopLevelBlocs(&window);
    const auto cubit = std::make_shared<JobListCubit>(nullptr);
    blocs->provide<JobListCubit>(cubit);
    new SelectableTextArea(&window);
    auto* layout = new QVBoxLayout(&window);
    auto* card = new JobCardMobile(job, kCardNothingSelected, &window);
    layout->addWidget(card);
    window.resize(412, 300);
    window.show();
    // The presses below go through the native window handle and need a window that is on screen.
    // The wait is bounded, and a failure ends the test here.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, remainingTestWaitMs()));

    // Gathered once, before the first press. The pointers are used throughout the loop, so this
    // relies on the card keeping its child widgets when the selection changes.
    const QList<QWidget*> parts = card->card()->findChildren<QWidget*>();
    // Without a lower bound, a card with no children would pass by never entering the loop.
    ASSERT_GE(parts.size(), 5);
    bool selected = false;
    for (const QWidget* part : parts) {
        // A skipped part gets no press and must not flip the expected state, so this comes before
        // the toggle.
        if (!part->isVisible() || part->width() == 0) {
            continue;
        }
        SCOPED_TRACE(part->objectName().toStdString() + " " + part->metaObject()->className());
        // The point is given in window coordinates and sent to the window, so Qt finds the widget
        // under it as for a real pointer. Clicking the part directly would bypass anything lying
        // over it.
        const QPoint centre = part->mapTo(&window, part->rect().center());
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, centre);
        // Expected to alternate: selected after the first press, cleared after the second,
        // selected after the third. A press that gets lost therefore puts the later checks out of
        // step too, so look at the first failure.
        selected = !selected;
        EXPECT_EQ(cubit->state().selectedJob().has_value(), selected);
    }
}

}  // namespace

}  // namespace tarnwell::testing
