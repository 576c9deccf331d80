#pragma once

#include "i_name_widget.h"

namespace tarnwell {

// The footer's name in muted grey.
class TimestampNameWidget : public INameWidget {
public:
    static inline const QColor kColor = QColor(0x6C, 0x74, 0x88);

    using INameWidget::INameWidget;

    TextStyle getStyle(const QWidget* context) const override;
};

}  // namespace tarnwell
