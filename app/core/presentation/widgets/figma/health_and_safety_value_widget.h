#pragma once

#include "i_value_widget.h"

namespace tarnwell {

// A health-and-safety note: the regular body in the value colour, left-aligned and wrapping.
class HealthAndSafetyValueWidget : public IValueWidget {
public:
    using IValueWidget::IValueWidget;

    TextStyle getStyle(const QWidget* context) const override;
};

}  // namespace tarnwell
