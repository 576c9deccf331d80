#pragma once

#include <QString>

#include "menu_context.h"

namespace tarnwell {

// The sizes of a menu entry: small and medium inside a row of actions, large in a list.
class ElementSize {
public:
    enum Value { small, medium, large };

    // The least height of a large entry for the context's text size.
    static double resolveLarge(const MenuContext& context);
    static QString toString(Value size);
};

}  // namespace tarnwell
