#pragma once

#include <functional>

#include "default_name_widget.h"

namespace tarnwell {

// A name shown by a view its owner makes, one that follows some state of its own; the name's
// style is the default one, for rows that lay the name out as text.
class NameWidgetBuilder : public DefaultNameWidget {
public:
    using Builder = std::function<QWidget*(const QWidget* context)>;

    NameWidgetBuilder(QString name, Builder builder)
        : DefaultNameWidget(std::move(name)), builder_(std::move(builder)) {}

    QWidget* build(const QWidget* context) const override { return builder_(context); }

private:
    Builder builder_;
};

}  // namespace tarnwell
