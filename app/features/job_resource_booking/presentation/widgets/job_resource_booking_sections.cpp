/*
 * Turns bookings into the sections and boxes of a details panel. insert sorts each booking into
 * the completed or the upcoming list, and boxOf makes its box from the rows of rowsOf and two
 * builders for the collapsed and expanded headers. The date, survey and overdue helpers serve both
 * the rows and the header, so the two show the same texts. The caller's clock is passed down to
 * each check that depends on time.
 */
#include "job_resource_booking_sections.h"

#include <QDateTime>

#include "completed_jobs_section.h"
#include "completed_jobs_section_box.h"
#include "core/presentation/widgets/figma/default_element_content.h"
#include "core/presentation/widgets/figma/default_name_widget.h"
#include "core/presentation/widgets/figma/default_value_widget.h"
#include "core/presentation/widgets/figma/figma_colors.h"
#include "core/utils/date_time_utils.h"
#include "job_resource_booking_box_header.h"
#include "upcoming_jobs_section.h"
#include "upcoming_jobs_section_box.h"

namespace tarnwell {

namespace {

std::shared_ptr<IElementContent> bookingRow(const QString& name, const QString& value,
                                            const QColor& colour = FigmaColors::kValueText) {
    return std::make_shared<DefaultElementContent>(
        std::make_shared<DefaultNameWidget>(name),
        std::make_shared<DefaultValueWidget>(value, colour));
}

// A surveys list can be present and still give no text, when none of its entries has a type.
bool hasSurveyText(const JobResourceBookingModel& booking) {
    return !JobResourceBookingSections::surveyText(booking).isEmpty();
}

// The date a collapsed box shows: when it was done, else when it is due; none without one.
QString bookingHeaderDate(const JobResourceBookingModel& booking, bool isCompleted) {
    // Both choices are fields of the booking, so the reference binds to one of them without a
    // copy.
    const std::optional<DateTime>& date = isCompleted ? booking.completedDate : booking.dueByDate;
    return date ? JobResourceBookingSections::shortDate(*date) : QString();
}

}  // namespace

QString JobResourceBookingSections::shortDate(const DateTime& date) {
    // The change to local time comes first and can shift the day: 23:30 UTC on 31 December is
    // shown as 1 January in a zone one hour ahead.
    return toQDateTime(date.toLocal()).toString(QStringLiteral("dd/MM/yy"));
}

QString JobResourceBookingSections::surveyText(const JobResourceBookingModel& booking) {
    QStringList types;
    // A missing list is treated as an empty one. Types "A", none, "" and "B" give "A, B", with no
    // stray separators.
    for (const SurveyModel& survey : booking.surveys.value_or(std::vector<SurveyModel>())) {
        if (survey.surveyType && !survey.surveyType->isEmpty()) {
            types << *survey.surveyType;
        }
    }
    return types.join(QStringLiteral(", "));
}

bool JobResourceBookingSections::isOverdue(const JobResourceBookingModel& booking,
                                           const Clock& clock) {
    // A completed booking is never overdue, however late it was done, and neither is one without a
    // due-by date.
    if (!booking.isUpcomingJob(clock) || !booking.dueByDate) {
        return false;
    }
    // Both instants are reduced to their local day, so the time of day does not count: a booking
    // due today at 09:00 is not overdue at 17:00, but it is once the next local day begins.
    const DateTime dueDay = DateTimeUtils::normalizeUtcToStorageUtcByLocalDate(*booking.dueByDate);
    const DateTime today = DateTimeUtils::normalizeUtcToStorageUtcByLocalDate(clock());
    return dueDay.isBefore(today);
}

QList<std::shared_ptr<IElementContent>> JobResourceBookingSections::rowsOf(
    const JobResourceBookingModel& booking, const Clock& clock) {
    const bool isCompleted = booking.isCompletedJob(clock);
    QList<std::shared_ptr<IElementContent>> rows;
    // Only a missing value drops the row here, as for the officer and status below; an empty text
    // still gets its row.
    if (booking.booking) {
        rows << bookingRow(QStringLiteral("Job Name:"), *booking.booking);
    }
    if (isCompleted) {
        // The date can be read without a check, since isCompletedJob is true only when one is set.
        rows << bookingRow(QStringLiteral("Completed Date:"), shortDate(*booking.completedDate));
    }
    // A completed booking shows its completed date in place of the due-by date.
    if (booking.dueByDate && !isCompleted) {
        const bool overdue = isOverdue(booking, clock);
        rows << bookingRow(QStringLiteral("Due By Date:"),
                           shortDate(*booking.dueByDate) + (overdue ? kOverdueSuffix : QString()),
                           overdue ? FigmaColors::kFlagged : FigmaColors::kValueText);
    }
    if (booking.officer) {
        rows << bookingRow(QStringLiteral("Officer:"), *booking.officer);
    }
    if (booking.status) {
        rows << bookingRow(QStringLiteral("Status:"), *booking.status);
    }
    // Unlike the other rows, this one needs a non-empty text, so a list without types adds no bare
    // label.
    if (booking.surveys && hasSurveyText(booking)) {
        rows << bookingRow(QStringLiteral("Surveys:"), surveyText(booking));
    }
    return rows;
}

std::shared_ptr<ISectionBox> JobResourceBookingSections::boxOf(
    const JobResourceBookingModel& booking, const Clock& clock) {
    const bool isCompleted = booking.isCompletedJob(clock);
    const bool overdue = isOverdue(booking, clock);
    const QString date = bookingHeaderDate(booking, isCompleted);
    const QString surveys = surveyText(booking);
    // The builders are handed to the box and called with its context, so they hold copies of the
    // texts and flag instead of a reference to the booking. The header therefore keeps the state
    // judged here.
    GenericExpandableSectionBox::ButtonBuilder collapsed = [date, surveys, overdue](
                                                               const QWidget* context,
                                                               ExpandController* box) {
        return JobResourceBookingBoxHeader::buildCollapsed(context, box, date, surveys, overdue);
    };
    GenericExpandableSectionBox::ButtonBuilder expanded = [](const QWidget*,
                                                             ExpandController* box) {
        return JobResourceBookingBoxHeader::buildExpanded(box);
    };
    if (isCompleted) {
        return std::make_shared<CompletedJobsSectionBox>(rowsOf(booking, clock),
                                                         std::move(collapsed), std::move(expanded));
    }
    // Only the upcoming box takes the overdue flag; for a completed booking it is always false.
    return std::make_shared<UpcomingJobsSectionBox>(rowsOf(booking, clock), std::move(collapsed),
                                                    std::move(expanded), overdue);
}

void JobResourceBookingSections::insert(const std::vector<JobResourceBookingModel>& bookings,
                                        SectionList& sections, const Clock& clock) {
    IInfoSection::SectionBoxList completed;
    IInfoSection::SectionBoxList upcoming;
    // Nothing is sorted here: each list keeps the order of the input, so C1, U1, C2 gives C1, C2
    // and U1. For the latest completed to come first, the bookings must arrive in display order.
    for (const JobResourceBookingModel& booking : bookings) {
        (booking.isCompletedJob(clock) ? completed : upcoming) << boxOf(booking, clock);
    }
    if (!completed.isEmpty()) {
        sections << std::make_shared<CompletedJobsSection>(completed);
    }
    if (!upcoming.isEmpty()) {
        sections << std::make_shared<UpcomingJobsSection>(upcoming);
    }
}

}  // namespace tarnwell
