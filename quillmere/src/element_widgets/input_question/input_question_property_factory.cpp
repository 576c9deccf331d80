/*
 * Declares the extra properties of input questions, completes the decoded map and builds the model
 * from it. For text fields, postProcess makes sure a controller is present before the map is
 * returned. The static helpers let formatters be added to a map under the same key that the model
 * later reads.
 */
#include "quillmere/src/element_widgets/input_question/input_question_property_factory.h"

#include "quillmere/src/core/value.h"
#include "quillmere/src/custom_widgets/text_controller.h"
#include "quillmere/src/element_widgets/input_question/decoration_property_entry.h"
#include "quillmere/src/element_widgets/input_question/input_question_property.h"
#include "quillmere/src/models/property_entries/boolean_property_entry.h"

namespace quillmere {

namespace {

// Shared by the entries that declare these keys and the code that reads and writes them, so the
// spellings cannot drift apart.
const QString kController = QStringLiteral("controller");
const QString kInputFormatters = QStringLiteral("inputFormatters");

}  // namespace

InputQuestionPropertyFactory::InputQuestionPropertyFactory(bool isTextField)
    : isTextField_(isTextField) {
    append({std::make_shared<BooleanPropertyEntry>(QStringLiteral("showClearIcon"), true),
            std::make_shared<PropertyEntry<std::shared_ptr<TextController>>>(kController),
            std::make_shared<PropertyEntry<TextInputFormatters>>(kInputFormatters),
            std::make_shared<DecorationPropertyEntry>(QStringLiteral("decoration"))});
}

PropertyMap InputQuestionPropertyFactory::postProcess(PropertyMap map) const {
    // The base goes first, so the initial value below is worked out from its finished map.
    map = QuestionPropertyFactory::postProcess(std::move(map));
    if (!isTextField_) {
        return map;
    }
    // A controller already in the map is kept along with its text; only a missing one is created,
    // and without an initial value it starts empty.
    if (!PropertyMapReader::optional<std::shared_ptr<TextController>>(map, kController)) {
        const std::optional<Value> initial = getInitialValueFromMap(map);
        map[kController] =
            std::make_shared<TextController>(initial ? initial->toText() : QString());
    }
    return map;
}

std::shared_ptr<const DynamicProperty> InputQuestionPropertyFactory::produceModel(
    const ValueMap& args) const {
    return std::make_shared<const InputQuestionProperty>(fromDynamic(args), args);
}

void InputQuestionPropertyFactory::processInputFormatters(PropertyMap& map,
                                                          const FormatterMakers& makeList) {
    // The makers are chosen from the map as it stands before any formatter is added. With none,
    // the map is left untouched, so no empty list appears under the key.
    const auto makers = makeList(map);
    if (makers.empty()) {
        return;
    }
    TextInputFormatters formatters;
    for (const auto& maker : makers) {
        formatters.push_back(maker());
    }
    addInputFormatters(map, formatters);
}

void InputQuestionPropertyFactory::addInputFormatters(PropertyMap& map,
                                                      const TextInputFormatters& formatters) {
    // Works on a copy and then replaces the entry: a map holding [a, b] given [c] ends with [a, b,
    // c]. Duplicates are not removed.
    TextInputFormatters list =
        PropertyMapReader::optional<TextInputFormatters>(map, kInputFormatters)
            .value_or(TextInputFormatters());
    list.insert(list.end(), formatters.begin(), formatters.end());
    map[kInputFormatters] = std::move(list);
}

}  // namespace quillmere
