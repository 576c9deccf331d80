/*
 * Holds a checkbox's fills by state, corner radius and border line.
 */
#pragma once

#include <QColor>

#include "border_side.h"

namespace tarnwell {

struct CheckboxTheme {
    QColor disabledFill;
    QColor selectedFill;
    QColor fill;
    double radius = 0;
    BorderSide border;
};

}  // namespace tarnwell
