/*
 * Narrows a question's settings to its two values and fixes others in postProcess, so that args
 * cannot change them.
 */
#include "quillmere/src/element_widgets/hidden/hidden_property_factory.h"

#include "quillmere/src/element_widgets/hidden/hidden_property.h"

namespace quillmere {

HiddenPropertyFactory::HiddenPropertyFactory() {
    retain({QStringLiteral("calculatedValue"), QStringLiteral("defaultValue")});
}

PropertyMap HiddenPropertyFactory::postProcess(PropertyMap map) const {
    // The base step comes first so that the fixed values below replace whatever it put under the
    // same keys.
    map = QuestionPropertyFactory::postProcess(std::move(map));
    map[QStringLiteral("preferredSizeWidget")] = false;
    // retain has dropped the entries for these settings, so their values are put into the map by
    // hand.
    map[QStringLiteral("visibleIf")] = true;
    map[QStringLiteral("upperPadding")] = 0.0;
    map[QStringLiteral("addLabel")] = false;
    map[QStringLiteral("requiredIf")] = false;
    map[QStringLiteral("readonlyIf")] = false;
    map[QStringLiteral("needsFormField")] = false;
    return map;
}

std::shared_ptr<const DynamicProperty> HiddenPropertyFactory::produceModel(
    const ValueMap& args) const {
    return std::make_shared<const HiddenProperty>(fromDynamic(args), args);
}

}  // namespace quillmere
