#pragma once

#include "i_name_widget.h"

namespace tarnwell {

// A plain name in the regular body style, in the value colour.
class DefaultNameWidget : public INameWidget {
public:
    using INameWidget::INameWidget;

    TextStyle getStyle(const QWidget* context) const override;
};

}  // namespace tarnwell
