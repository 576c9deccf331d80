#pragma once

#include "i_section_box.h"

namespace tarnwell {

// A white box without border or side padding, 8 (10) above and below its rows, each row
// followed by 8.
class TimestampSectionBox : public ISectionBox {
public:
    using ISectionBox::ISectionBox;

    QWidget* build(const QWidget* context) const override;
};

}  // namespace tarnwell
