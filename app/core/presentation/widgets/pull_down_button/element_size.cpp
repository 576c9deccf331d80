/*
 * Finds a large entry's least height through the text size step, and names the sizes.
 */
#include "element_size.h"

#include "content_size_category.h"

namespace tarnwell {

double ElementSize::resolveLarge(const MenuContext& context) {
    return ContentSizeCategory::largeItemMinHeight(ContentSizeCategory::of(context));
}

QString ElementSize::toString(Value size) {
    // The order must match the enum, whose value is the index.
    static const char* const kNames[] = {"small", "medium", "large"};
    return QStringLiteral("ElementSize.") + QLatin1String(kNames[size]);
}

}  // namespace tarnwell
