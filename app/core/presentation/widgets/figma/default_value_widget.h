#pragma once

#include <QColor>
#include <optional>

#include "i_value_widget.h"

namespace tarnwell {

// A plain value in the semi-bold body style, in a colour of its own when one is given.
class DefaultValueWidget : public IValueWidget {
public:
    explicit DefaultValueWidget(QString description, std::optional<QColor> color = std::nullopt)
        : IValueWidget(std::move(description)), color_(color) {}

    const std::optional<QColor>& color() const { return color_; }
    TextStyle getStyle(const QWidget* context) const override;

private:
    std::optional<QColor> color_;
};

}  // namespace tarnwell
