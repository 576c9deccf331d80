#pragma once

#include "default_section_box.h"

namespace tarnwell {

// A contact box of the job panel; drawn as the plain box, a kind of its own so that boxes can be
// told apart.
class ContactsSectionBox : public DefaultSectionBox {
public:
    using DefaultSectionBox::DefaultSectionBox;
};

}  // namespace tarnwell
