#pragma once

#include "i_value_widget.h"

namespace tarnwell {

// The footer's time in muted grey, semi-bold.
class TimestampValueWidget : public IValueWidget {
public:
    using IValueWidget::IValueWidget;

    TextStyle getStyle(const QWidget* context) const override;
};

}  // namespace tarnwell
