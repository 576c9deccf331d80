/*
 * Declares the property entries of value-holding elements and turns their arguments into a
 * QuestionProperty. After the base class has processed the map, postProcess adds the validators
 * its flags call for. That work goes through processValidators, which collects makers and runs
 * them, and addValidators, which merges the results into the map without doubling a kind already
 * held.
 */
#include "quillmere/src/element_widgets/question/question_property_factory.h"

#include <typeinfo>

#include "quillmere/src/element_widgets/question/question_property.h"
#include "quillmere/src/models/property_entries/auto_validate_mode_property_entry.h"
#include "quillmere/src/models/property_entries/boolean_property_entry.h"
#include "quillmere/src/models/property_entries/dynamic_property_entry.h"
#include "quillmere/src/models/property_entries/validator_property_entry.h"
#include "quillmere/src/validators/required_validator.h"

namespace quillmere {

namespace {

// One constant for the entry and the map accesses, so the key cannot drift apart between them.
const QString kValidators = QStringLiteral("validators");

// Compares the exact runtime types, so a class derived from a held validator's class counts as
// another kind.
bool holdsKindOf(const ValueValidators& set, const IValueValidator& check) {
    return std::ranges::any_of(set.validators(), [&check](const ValueValidators::Member& held) {
        return typeid(*held) == typeid(check);
    });
}

}  // namespace

QuestionPropertyFactory::QuestionPropertyFactory() {
    // The defaults matter: QuestionProperty reads these three booleans as required entries, so
    // each needs a value even when the definition is silent.
    append({std::make_shared<DynamicPropertyEntry>(QStringLiteral("calculatedValue")),
            std::make_shared<DynamicPropertyEntry>(QStringLiteral("defaultValue")),
            std::make_shared<BooleanPropertyEntry>(QStringLiteral("requiredIf"), false),
            std::make_shared<BooleanPropertyEntry>(QStringLiteral("readonlyIf"), false),
            std::make_shared<BooleanPropertyEntry>(QStringLiteral("needsFormField"), true),
            std::make_shared<ValidatorPropertyEntry>(kValidators),
            std::make_shared<AutoValidateModePropertyEntry>(QStringLiteral("autovalidateMode"))});
}

PropertyMap QuestionPropertyFactory::postProcess(PropertyMap map) const {
    // The base step comes first, so the flag check below sees the map as that step leaves it.
    map = FieldElementPropertyFactory::postProcess(std::move(map));
    processValidators(map, [](const PropertyMap& current) {
        std::vector<ValidatorMaker> makers;
        // A missing requiredIf counts as false and adds no validator.
        if (PropertyMapReader::optional<bool>(current, QStringLiteral("requiredIf"))
                .value_or(false)) {
            makers.emplace_back([] { return std::make_shared<const RequiredValidator>(); });
        }
        return makers;
    });
    return map;
}

std::shared_ptr<const DynamicProperty> QuestionPropertyFactory::produceModel(
    const ValueMap& args) const {
    return std::make_shared<const QuestionProperty>(fromDynamic(args), args);
}

// The callback picks makers from the map's current state, and each one picked is run once, in
// order.
void QuestionPropertyFactory::processValidators(PropertyMap& map, const ValidatorMakers& makeList) {
    const std::vector<ValidatorMaker> makers = makeList(map);
    // Leaves the map untouched, so no empty validator set appears under the key.
    if (makers.empty()) {
        return;
    }
    std::vector<ValueValidators::Member> checks;
    for (const ValidatorMaker& maker : makers) {
        checks.push_back(maker());
    }
    addValidators(map, checks);
}

void QuestionPropertyFactory::addValidators(PropertyMap& map,
                                            const std::vector<ValueValidators::Member>& checks) {
    const std::optional<ValueValidators> held =
        PropertyMapReader::optional<ValueValidators>(map, kValidators);
    if (!held) {
        map[kValidators] = ValueValidators(checks);
        return;
    }
    // Works on a copy with the held checks first, so they keep their order and win over a new
    // check of the same kind.
    std::vector<ValueValidators::Member> merged = held->validators();
    for (const ValueValidators::Member& check : checks) {
        // Tests against the growing list, so two new checks of one kind also shrink to one. Held
        // {A} with new {A, B, B} becomes {A, B}.
        if (!holdsKindOf(ValueValidators(merged), *check)) {
            merged.push_back(check);
        }
    }
    map[kValidators] = ValueValidators(std::move(merged));
}

// The calculated value takes precedence: with 7 calculated and 5 as default the result is 7, with
// only the default it is 5, and with neither it is empty.
std::optional<Value> QuestionPropertyFactory::getInitialValueFromMap(const PropertyMap& map) {
    if (std::optional<Value> calculated =
            PropertyMapReader::optional<Value>(map, QStringLiteral("calculatedValue"))) {
        return calculated;
    }
    return PropertyMapReader::optional<Value>(map, QStringLiteral("defaultValue"));
}

}  // namespace quillmere
