#pragma once

#include "i_info_section.h"

namespace tarnwell {

// The linked and related contacts of registers and properties; drawn as any section, a kind of its
// own so that sections can be told apart.
class ReportableSection : public IInfoSection {
public:
    using IInfoSection::IInfoSection;
};

}  // namespace tarnwell
