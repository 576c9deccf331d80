#pragma once

#include "i_section_box.h"

namespace tarnwell {

// The plain box: its rows in the box frame.
class DefaultSectionBox : public ISectionBox {
public:
    using ISectionBox::ISectionBox;

    QWidget* build(const QWidget* context) const override;
};

}  // namespace tarnwell
