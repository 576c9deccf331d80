/*
 * Fits the input question's property map to photo questions, then builds the model from it.
 */
#include "quillmere/src/element_widgets/photo_question/photo_question_property_factory.h"

#include "quillmere/src/element_widgets/photo_question/photo_question_property.h"

namespace quillmere {

PhotoQuestionPropertyFactory::PhotoQuestionPropertyFactory() : InputQuestionPropertyFactory(false) {
}

PropertyMap PhotoQuestionPropertyFactory::postProcess(PropertyMap map) const {
    // Both keys go before the base step runs, so nothing there can work from them.
    map.erase(QStringLiteral("calculatedValue"));
    map.erase(QStringLiteral("defaultValue"));
    map = InputQuestionPropertyFactory::postProcess(std::move(map));
    // Set after the base step, so these two values win over whatever it or the definition put
    // there.
    map[QStringLiteral("showClearIcon")] = false;
    map[QStringLiteral("needsFormField")] = true;
    return map;
}

std::shared_ptr<const DynamicProperty> PhotoQuestionPropertyFactory::produceModel(
    const ValueMap& args) const {
    return std::make_shared<const PhotoQuestionProperty>(fromDynamic(args), args);
}

}  // namespace quillmere
