#pragma once

#include "i_value_widget.h"

namespace tarnwell {

// One phone number as a link that opens its telephone address, the number unchanged.
class PhoneValueWidget : public IValueWidget {
public:
    using IValueWidget::IValueWidget;

    TextStyle getStyle(const QWidget* context) const override;
    QWidget* build(const QWidget* context) const override;
};

}  // namespace tarnwell
