#pragma once

#include "i_info_section.h"

namespace tarnwell {

// The inspection history of a job; drawn as any section, a kind of its own so that sections can
// be told apart.
class HistorySection : public IInfoSection {
public:
    static inline const QString historySectionLabel = QStringLiteral("History");

    using IInfoSection::IInfoSection;
};

}  // namespace tarnwell
