/*
 * Declares the settings of a text question and derives validators from them. Post-processing lets
 * the input question's step run first, then supplies makers for the length and pattern checks.
 * produceModel turns the finished map into a TextQuestionProperty.
 */
#include "quillmere/src/element_widgets/text_question/text_question_property_factory.h"

#include "quillmere/src/element_widgets/text_question/text_question_property.h"
#include "quillmere/src/models/property_entries/boolean_property_entry.h"
#include "quillmere/src/models/property_entries/integer_property_entry.h"
#include "quillmere/src/models/property_entries/string_property_entry.h"
#include "quillmere/src/validators/min_length_validator.h"
#include "quillmere/src/validators/regex_validator.h"

namespace quillmere {

TextQuestionPropertyFactory::TextQuestionPropertyFactory() : InputQuestionPropertyFactory(true) {
    // The defaults add no check of their own: a minLength of 0 and an absent pattern both fail the
    // tests in postProcess.
    append({std::make_shared<IntegerPropertyEntry>(QStringLiteral("minLength"), 0),
            std::make_shared<IntegerPropertyEntry>(QStringLiteral("maxLength")),
            std::make_shared<IntegerPropertyEntry>(QStringLiteral("rows"), 1),
            std::make_shared<PropertyEntry<TextQuestionProperty::OnChanged>>(
                QStringLiteral("onChanged")),
            std::make_shared<StringPropertyEntry>(QStringLiteral("regexPattern")),
            std::make_shared<StringPropertyEntry>(QStringLiteral("regexMessage")),
            std::make_shared<BooleanPropertyEntry>(QStringLiteral("addLabel"), false),
            std::make_shared<BooleanPropertyEntry>(QStringLiteral("needsFormField"), false)});
}

PropertyMap TextQuestionPropertyFactory::postProcess(PropertyMap map) const {
    // The base step comes first because the checks added below belong after the ones it sets up.
    map = InputQuestionPropertyFactory::postProcess(std::move(map));
    // Returns makers, not validators. A minLength of 3 with a pattern gives two, length first; a
    // minLength of 0 with no pattern gives an empty list.
    processValidators(map, [](const PropertyMap& current) {
        std::vector<ValidatorMaker> makers;
        const qint64 minLength =
            PropertyMapReader::optional<qint64>(current, QStringLiteral("minLength")).value_or(0);
        if (minLength > 0) {
            // Captured by value because the maker outlives this call and its local variables; a
            // reference would dangle. The same holds for the pattern and message below.
            makers.emplace_back(
                [minLength] { return std::make_shared<const MinLengthValidator>(minLength); });
        }
        const QString pattern =
            PropertyMapReader::optional<QString>(current, QStringLiteral("regexPattern"))
                .value_or(QString());
        // An empty pattern counts as none, and a regexMessage without a pattern is then never read
        // here.
        if (!pattern.isEmpty()) {
            // A missing message becomes an empty string, so the validator is still made.
            const QString message =
                PropertyMapReader::optional<QString>(current, QStringLiteral("regexMessage"))
                    .value_or(QString());
            makers.emplace_back([pattern, message] {
                return std::make_shared<const RegexValidator>(pattern, message);
            });
        }
        return makers;
    });
    return map;
}

std::shared_ptr<const DynamicProperty> TextQuestionPropertyFactory::produceModel(
    const ValueMap& args) const {
    return std::make_shared<const TextQuestionProperty>(fromDynamic(args), args);
}

}  // namespace quillmere
