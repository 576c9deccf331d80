/*
 * Joins a value's text with a callback that makes its icon, called when the row is built with a
 * context; an empty callback leaves the text alone.
 */
#pragma once

#include <functional>

#include "i_value_widget.h"

namespace tarnwell {

// A value directly followed by an icon, left-aligned.
class ValueWidgetWithIcon : public IValueWidget {
public:
    using IconBuilder = std::function<QWidget*(const QWidget* context)>;

    ValueWidgetWithIcon(QString description, IconBuilder icon)
        : IValueWidget(std::move(description)), icon_(std::move(icon)) {}

    TextStyle getStyle(const QWidget* context) const override;
    QWidget* build(const QWidget* context) const override;

private:
    IconBuilder icon_;
};

}  // namespace tarnwell
