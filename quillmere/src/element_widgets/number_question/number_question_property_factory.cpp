/*
 * Declares the properties a number question accepts and turns them into checks, an input filter
 * and finally the model. The constructor registers the entries by name, postProcess() adds the
 * number checks and the typing filter to the map, and produceModel() builds the property object
 * from it. The same names are used for the entries, for the reads here and in the model's
 * constructor, so a rename has to cover all of them.
 */
#include "quillmere/src/element_widgets/number_question/number_question_property_factory.h"

#include "quillmere/src/custom_widgets/input_formatters.h"
#include "quillmere/src/element_widgets/number_question/number_question_property.h"
#include "quillmere/src/models/property_entries/boolean_property_entry.h"
#include "quillmere/src/models/property_entries/double_property_entry.h"
#include "quillmere/src/models/property_entries/integer_property_entry.h"
#include "quillmere/src/models/property_entries/string_property_entry.h"
#include "quillmere/src/models/property_entries/text_input_type_property_entry.h"
#include "quillmere/src/validators/decimal_places_validator.h"
#include "quillmere/src/validators/max_number_validator.h"
#include "quillmere/src/validators/min_number_validator.h"
#include "quillmere/src/validators/number_validator.h"
#include "quillmere/src/validators/regex_validator.h"

namespace quillmere {

namespace {

// Shortens the reads below. The name is taken as Latin-1, and an absent property gives an empty
// optional.
template <typename T>
std::optional<T> read(const PropertyMap& map, const char* name) {
    return PropertyMapReader::optional<T>(map, QString::fromLatin1(name));
}

// Collects makers, not validators: each lambda builds its validator when it is called. They
// capture plain values and not the map, because the map is only a reference here and may be gone
// by then. The order of the list is minimum, maximum, numeric, decimal places, pattern.
std::vector<QuestionPropertyFactory::ValidatorMaker> numberChecks(const PropertyMap& map) {
    std::vector<QuestionPropertyFactory::ValidatorMaker> makers;
    const std::optional<double> minAmount = read<double>(map, "minAmount");
    const std::optional<double> maxAmount = read<double>(map, "maxAmount");
    const qint64 decimalPlaces = read<qint64>(map, "decimalPlaces").value_or(0);
    if (minAmount && *minAmount > 0) {
        makers.emplace_back(
            [min = *minAmount] { return std::make_shared<const MinNumberValidator>(min); });
    }
    if (maxAmount && *maxAmount > 0) {
        makers.emplace_back(
            [max = *maxAmount] { return std::make_shared<const MaxNumberValidator>(max); });
    }
    const bool decimalsAllowed = decimalPlaces > 0;
    // Added whatever the properties say. With decimalPlaces absent or 0 the flag is false, and the
    // check on decimal places below is left out; with 2 the flag is true and both are added.
    makers.emplace_back(
        [decimalsAllowed] { return std::make_shared<const NumberValidator>(decimalsAllowed); });
    if (decimalsAllowed) {
        makers.emplace_back([decimalPlaces] {
            return std::make_shared<const DecimalPlacesValidator>(decimalPlaces);
        });
    }
    // An absent pattern and an empty one are treated alike: no check. The message is read only
    // when there is a pattern, and a missing one becomes empty text.
    const QString pattern = read<QString>(map, "regexPattern").value_or(QString());
    if (!pattern.isEmpty()) {
        const QString message = read<QString>(map, "regexMessage").value_or(QString());
        makers.emplace_back([pattern, message] {
            return std::make_shared<const RegexValidator>(pattern, message);
        });
    }
    return makers;
}

}  // namespace

// These entries come on top of those the base class sets up. The callback uses the generic entry
// because it is a function type, while the last two entries carry a default of false.
NumberQuestionPropertyFactory::NumberQuestionPropertyFactory()
    : InputQuestionPropertyFactory(true) {
    append({std::make_shared<DoublePropertyEntry>(QStringLiteral("minAmount")),
            std::make_shared<DoublePropertyEntry>(QStringLiteral("maxAmount")),
            std::make_shared<IntegerPropertyEntry>(QStringLiteral("decimalPlaces")),
            std::make_shared<PropertyEntry<NumberQuestionProperty::OnChanged>>(
                QStringLiteral("onChanged")),
            std::make_shared<StringPropertyEntry>(QStringLiteral("regexPattern")),
            std::make_shared<StringPropertyEntry>(QStringLiteral("regexMessage")),
            std::make_shared<StringPropertyEntry>(QStringLiteral("format")),
            std::make_shared<TextInputTypePropertyEntry>(QStringLiteral("keyboardType")),
            std::make_shared<BooleanPropertyEntry>(QStringLiteral("addLabel"), false),
            std::make_shared<BooleanPropertyEntry>(QStringLiteral("needsFormField"), false)});
}

PropertyMap NumberQuestionPropertyFactory::postProcess(PropertyMap map) const {
    // The base class goes first, so that the number checks and the filter are added to a map it
    // has already processed.
    map = InputQuestionPropertyFactory::postProcess(std::move(map));
    processValidators(map, numberChecks);
    const std::optional<double> minAmount = read<double>(map, "minAmount");
    // A minAmount of -5, or none, lets the minus sign be typed; 0 or 10 does not.
    const bool negativesAllowed = !minAmount || *minAmount < 0;
    const bool decimalsAllowed = read<qint64>(map, "decimalPlaces").value_or(0) > 0;
    // The keyboard kind is read but a desktop has no on-screen keyboard to choose.
    addInputFormatters(
        map, {InputFormatters::allowing(inputFilterClass(negativesAllowed, decimalsAllowed))});
    return map;
}

// The model gets both forms: the map made from the arguments, for its typed settings, and the
// arguments as they came.
std::shared_ptr<const DynamicProperty> NumberQuestionPropertyFactory::produceModel(
    const ValueMap& args) const {
    return std::make_shared<const NumberQuestionProperty>(fromDynamic(args), args);
}

// Both flags true give "[-.,0-9]", both false give "[,0-9]". The minus sign has to stay first in
// the brackets: there it is a literal character, while between two others it would form a range.
QString NumberQuestionPropertyFactory::inputFilterClass(bool negativesAllowed,
                                                        bool decimalsAllowed) {
    return QStringLiteral("[") + (negativesAllowed ? QStringLiteral("-") : QString())
           + (decimalsAllowed ? QStringLiteral(".,0-9") : QStringLiteral(",0-9"))
           + QStringLiteral("]");
}

}  // namespace quillmere
