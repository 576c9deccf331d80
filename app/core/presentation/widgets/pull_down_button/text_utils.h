#pragma once

#include "menu_context.h"

namespace tarnwell {

class TextUtils {
public:
    // True above the bound of ContentSizeCategory::extraExtraExtraLarge: the menu grows wider and
    // its titles may take a third line.
    static bool isInAccessibilityMode(const MenuContext& context);
};

}  // namespace tarnwell
