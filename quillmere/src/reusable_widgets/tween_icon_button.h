#pragma once

#include <QToolButton>

#include "quillmere/src/core/value.h"

namespace quillmere {

// The icon button that getCustomTweenBuilder describes: the given child as its icon at the
// icon size, and a press that runs the description's callback.
class TweenIconButton final : public QToolButton {
    Q_OBJECT

public:
    // builder: the callable that getCustomTweenBuilder gives. A builder that gives no
    // description makes a button that does nothing when pressed.
    TweenIconButton(const Value& builder, double iconSize, QWidget* icon,
                    QWidget* parent = nullptr);

    double iconSide() const { return iconSize_; }
    QSize sizeHint() const override;

private:
    void press();

    Value onPressed_;
    double iconSize_;
};

}  // namespace quillmere
