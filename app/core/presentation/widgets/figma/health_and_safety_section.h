#pragma once

#include "i_info_section.h"

namespace tarnwell {

// The section of a record's health-and-safety boxes; drawn as any section, a kind of its own so
// that sections can be told apart.
class HealthAndSafetySection : public IInfoSection {
public:
    using IInfoSection::IInfoSection;
};

}  // namespace tarnwell
