#pragma once

#include "core/presentation/widgets/figma/i_info_section.h"

namespace tarnwell {

// The bookings of a record that are done, latest first; drawn as any section.
class CompletedJobsSection : public IInfoSection {
public:
    static inline const QString completedJobsSectionLabel =
        QStringLiteral("Completed jobs (ordered by Completed Date)");

    explicit CompletedJobsSection(SectionBoxList sectionBoxList)
        : IInfoSection(true, DefaultSectionLabel(completedJobsSectionLabel),
                       std::move(sectionBoxList)) {}
};

}  // namespace tarnwell
