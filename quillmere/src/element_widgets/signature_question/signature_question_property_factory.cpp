/*
 * Turns a raw signature definition into a SignatureQuestionProperty, forcing some settings on the
 * way.
 */
#include "quillmere/src/element_widgets/signature_question/signature_question_property_factory.h"

#include "quillmere/src/element_widgets/signature_question/signature_question_property.h"
#include "quillmere/src/models/property_entries/property_entry.h"

namespace quillmere {

SignatureQuestionPropertyFactory::SignatureQuestionPropertyFactory()
    : InputQuestionPropertyFactory(false) {
    append({std::make_shared<PropertyEntry<ValueCallback>>(QStringLiteral("onChanged"))});
}

PropertyMap SignatureQuestionPropertyFactory::postProcess(PropertyMap map) const {
    // Both keys go before the base step, so that step never sees a calculated or default value
    // from the definition.
    map.erase(QStringLiteral("calculatedValue"));
    map.erase(QStringLiteral("defaultValue"));
    map = InputQuestionPropertyFactory::postProcess(std::move(map));
    // Set after the base step so that neither the definition nor that step can override them;
    // moved above it, they could be overwritten.
    map[QStringLiteral("showClearIcon")] = false;
    map[QStringLiteral("needsFormField")] = true;
    return map;
}

std::shared_ptr<const DynamicProperty> SignatureQuestionPropertyFactory::produceModel(
    const ValueMap& args) const {
    return std::make_shared<const SignatureQuestionProperty>(fromDynamic(args), args);
}

}  // namespace quillmere
