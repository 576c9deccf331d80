/*
 * Sorts a text scale factor into a step by scanning one table, from which the bound, the entry
 * height and the name of a step are also read.
 */
#include "content_size_category.h"

#include <array>

namespace tarnwell {

namespace {

struct Step {
    ContentSizeCategory::Value category;
    const char* name;
    double seventeenths;  // the bound is this over 17
    double largeHeight;
};

// Rows must keep the order of the enum, since its values index the table, and their bounds must
// rise, since of() takes the first match.
constexpr std::array<Step, 12> kSteps{{
    {ContentSizeCategory::extraSmall, "extraSmall", 14, 38},
    {ContentSizeCategory::small, "small", 15, 40},
    {ContentSizeCategory::medium, "medium", 16, 42},
    {ContentSizeCategory::large, "large", 17, 44},
    {ContentSizeCategory::extraLarge, "extraLarge", 19, 48},
    {ContentSizeCategory::extraExtraLarge, "extraExtraLarge", 21, 52},
    {ContentSizeCategory::extraExtraExtraLarge, "extraExtraExtraLarge", 23, 58},
    {ContentSizeCategory::accessibilityMedium, "accessibilityMedium", 28, 68},
    {ContentSizeCategory::accessibilityLarge, "accessibilityLarge", 33, 80},
    {ContentSizeCategory::accessibilityExtraLarge, "accessibilityExtraLarge", 40, 96},
    {ContentSizeCategory::accessibilityExtraExtraLarge, "accessibilityExtraExtraLarge", 47, 112},
    {ContentSizeCategory::accessibilityExtraExtraExtraLarge, "accessibilityExtraExtraExtraLarge",
     53, 124},
}};

}  // namespace

ContentSizeCategory::Value ContentSizeCategory::of(double textScaleFactor) {
    for (const Step& step : kSteps) {
        // A factor of 1.0 meets 17/17 and gives large; 1.1 passes that and stops at 19/17, about
        // 1.118, giving extraLarge. The last bound is 53/17, about 3.118.
        if (step.seventeenths / 17.0 >= textScaleFactor) {
            return step.category;
        }
    }
    return large;
}

double ContentSizeCategory::upperBound(Value category) {
    // at() throws std::out_of_range for a value outside the table.
    return kSteps.at(category).seventeenths / 17.0;
}

double ContentSizeCategory::largeItemMinHeight(Value category) {
    return kSteps.at(category).largeHeight;
}

QString ContentSizeCategory::toString(Value category) {
    return QStringLiteral("ContentSizeCategory.") + QLatin1String(kSteps.at(category).name);
}

}  // namespace tarnwell
