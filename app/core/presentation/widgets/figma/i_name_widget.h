#pragma once

#include <QString>

#include "core/presentation/theme/text_style.h"

class QWidget;

namespace tarnwell {

// The name half of a row. A description: build makes a new view at every call; the context is a
// view in the window the row will show in, which decides the device class.
class INameWidget {
public:
    explicit INameWidget(QString name) : name_(std::move(name)) {}
    virtual ~INameWidget() = default;

    const QString& name() const { return name_; }

    virtual TextStyle getStyle(const QWidget* context) const = 0;
    // The name in getStyle, stretched over the width left in its row.
    virtual QWidget* build(const QWidget* context) const;

private:
    QString name_;
};

}  // namespace tarnwell
