#pragma once

#include "i_value_widget.h"

namespace tarnwell {

// One e-mail address as a link that opens a new mail to it, lower-cased.
class EmailValueWidget : public IValueWidget {
public:
    using IValueWidget::IValueWidget;

    TextStyle getStyle(const QWidget* context) const override;
    // The link 8 pixels below the row's top, filling the rest of the row.
    QWidget* build(const QWidget* context) const override;
};

}  // namespace tarnwell
