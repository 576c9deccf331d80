#pragma once

#include "element_size.h"

class QWidget;

namespace tarnwell {

// The size of the entries inside a row of actions.
class ActionsRowSizeConfig {
public:
    static void set(QWidget* row, ElementSize::Value size);
    // The size of the nearest row above the view; large outside every row.
    static ElementSize::Value of(const QWidget* view);
};

}  // namespace tarnwell
