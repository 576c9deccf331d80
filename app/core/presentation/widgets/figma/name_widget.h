#pragma once

#include <QColor>
#include <optional>

#include "default_name_widget.h"

namespace tarnwell {

// A default name in a colour of its own when one is given.
class NameWidget : public DefaultNameWidget {
public:
    explicit NameWidget(QString name, std::optional<QColor> color = std::nullopt)
        : DefaultNameWidget(std::move(name)), color_(color) {}

    const std::optional<QColor>& color() const { return color_; }
    TextStyle getStyle(const QWidget* context) const override;

private:
    std::optional<QColor> color_;
};

}  // namespace tarnwell
