#pragma once

#include <QString>

#include "menu_context.h"

namespace tarnwell {

// The user's text size sorted into one of twelve steps.
class ContentSizeCategory {
public:
    enum Value {
        extraSmall,
        small,
        medium,
        large,
        extraLarge,
        extraExtraLarge,
        extraExtraExtraLarge,
        accessibilityMedium,
        accessibilityLarge,
        accessibilityExtraLarge,
        accessibilityExtraExtraLarge,
        accessibilityExtraExtraExtraLarge,
    };

    // The first step whose bound holds the factor; `large` beyond the last bound.
    static Value of(double textScaleFactor);
    static Value of(const MenuContext& context) { return of(context.textScaleFactor); }
    // The largest text scale factor the step covers.
    static double upperBound(Value category);
    // The least height of a large entry in the step.
    static double largeItemMinHeight(Value category);
    // "ContentSizeCategory." and the value's name.
    static QString toString(Value category);
};

}  // namespace tarnwell
