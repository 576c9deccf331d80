#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <vector>

#include "features/job_resource_booking/domain/models/job_resource_booking_model.h"

namespace tarnwell {

class IElementContent;
class IInfoSection;
class ISectionBox;

// The completed and upcoming booking sections of a register record or an enterprise job: one
// expandable box per booking, in the order the record gives them. Completion is judged against
// the clock's instant; overdue by local calendar day.
class JobResourceBookingSections {
public:
    using Clock = JobResourceBookingModel::Clock;
    using SectionList = QList<std::shared_ptr<IInfoSection>>;

    static inline const QString kOverdueSuffix = QStringLiteral(" (Overdue)");

    // Appends the completed section, then the upcoming one, each only when it has a box.
    static void insert(const std::vector<JobResourceBookingModel>& bookings, SectionList& sections,
                       const Clock& clock);

    // The box of one booking: completed or upcoming, with its rows and header.
    static std::shared_ptr<ISectionBox> boxOf(const JobResourceBookingModel& booking,
                                              const Clock& clock);
    static QList<std::shared_ptr<IElementContent>> rowsOf(const JobResourceBookingModel& booking,
                                                          const Clock& clock);
    // The non-empty survey types, joined with ", ".
    static QString surveyText(const JobResourceBookingModel& booking);
    // Upcoming, and due on a local day before today's.
    static bool isOverdue(const JobResourceBookingModel& booking, const Clock& clock);
    // "dd/MM/yy" in local time.
    static QString shortDate(const DateTime& date);
};

}  // namespace tarnwell
