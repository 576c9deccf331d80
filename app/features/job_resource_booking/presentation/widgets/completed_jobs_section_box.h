#pragma once

#include "core/presentation/widgets/figma/generic_expandable_section_box.h"

namespace tarnwell {

// One completed booking: the generic expandable box, a kind of its own so boxes can be told apart.
class CompletedJobsSectionBox : public GenericExpandableSectionBox {
public:
    using GenericExpandableSectionBox::GenericExpandableSectionBox;
};

}  // namespace tarnwell
