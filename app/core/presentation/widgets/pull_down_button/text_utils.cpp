/*
 * Compares the context's text scale with a category's upper bound; a scale equal to the bound does
 * not count.
 */
#include "text_utils.h"

#include "content_size_category.h"

namespace tarnwell {

bool TextUtils::isInAccessibilityMode(const MenuContext& context) {
    return context.textScaleFactor
           > ContentSizeCategory::upperBound(ContentSizeCategory::extraExtraExtraLarge);
}

}  // namespace tarnwell
