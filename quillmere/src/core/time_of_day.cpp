/*
 * Pads hour and minute with zeros to two digits; a longer stored number is written in full.
 */
#include "quillmere/src/core/time_of_day.h"

namespace quillmere {

QString TimeOfDay::toString() const {
    return QStringLiteral("TimeOfDay(%1:%2)")
        .arg(hour_, 2, 10, QLatin1Char('0'))
        .arg(minute_, 2, 10, QLatin1Char('0'));
}

}  // namespace quillmere
