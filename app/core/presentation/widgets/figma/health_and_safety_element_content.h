#pragma once

#include "i_element_content.h"

namespace tarnwell {

// A health-and-safety row: its name with the warning icon and, 4 below, the value.
class HealthAndSafetyElementContent : public IElementContent {
public:
    using IElementContent::IElementContent;

    QWidget* build(const QWidget* context) const override;
};

}  // namespace tarnwell
