#pragma once

#include <QString>

#include "core/presentation/theme/text_style.h"

class QWidget;

namespace tarnwell {

// The value half of a row. A description: build makes a new view at every call; the context is
// a view in the window the row will show in.
class IValueWidget {
public:
    explicit IValueWidget(QString description) : description_(std::move(description)) {}
    virtual ~IValueWidget() = default;

    const QString& description() const { return description_; }

    virtual TextStyle getStyle(const QWidget* context) const = 0;
    // The description in getStyle, left-aligned, filling the row's width and wrapping.
    virtual QWidget* build(const QWidget* context) const;

private:
    QString description_;
};

}  // namespace tarnwell
