#pragma once

#include <QString>

namespace tarnwell {

// The style sheet rules that draw a drop-down's arrow with the application's icon; none while
// the icon is missing, so the platform's arrow stays.
QString dropDownArrowStyle();

}  // namespace tarnwell
