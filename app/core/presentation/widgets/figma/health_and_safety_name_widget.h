#pragma once

#include "i_name_widget.h"

namespace tarnwell {

// The warning icon, 16 (20 on a tablet in portrait), a gap of 6 (8) and the name, which takes the
// rest of the row.
class HealthAndSafetyNameWidget : public INameWidget {
public:
    using INameWidget::INameWidget;

    TextStyle getStyle(const QWidget* context) const override;
    QWidget* build(const QWidget* context) const override;
};

}  // namespace tarnwell
