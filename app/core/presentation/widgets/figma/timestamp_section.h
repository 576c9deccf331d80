#pragma once

#include "i_info_section.h"

namespace tarnwell {

// The footer of a job's page, when it was downloaded; drawn as any section, a kind of its own
// so that sections can be told apart.
class TimestampSection : public IInfoSection {
public:
    using IInfoSection::IInfoSection;
};

}  // namespace tarnwell
