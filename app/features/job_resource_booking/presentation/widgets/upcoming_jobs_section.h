#pragma once

#include "core/presentation/widgets/figma/i_info_section.h"

namespace tarnwell {

// The bookings of a record still to be done, earliest due first; drawn as any section.
class UpcomingJobsSection : public IInfoSection {
public:
    static inline const QString upcomingJobsSectionLabel =
        QStringLiteral("Upcoming jobs (ordered by Due Date)");

    explicit UpcomingJobsSection(SectionBoxList sectionBoxList)
        : IInfoSection(true, DefaultSectionLabel(upcomingJobsSectionLabel),
                       std::move(sectionBoxList)) {}
};

}  // namespace tarnwell
