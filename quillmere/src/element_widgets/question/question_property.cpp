/*
 * Carries the settings shared by elements that hold a value, and answers whether a given value is
 * one the form supplied itself. The constructor copies typed entries out of the processed map,
 * toJson writes them back, and the isDefaultValue and isCalculatedValue checks feed isPresetValue.
 */
#include "quillmere/src/element_widgets/question/question_property.h"

#include "quillmere/src/enums/enum_names.h"

namespace quillmere {

// The three booleans are read as required entries, so the map must hold them;
// QuestionPropertyFactory declares them with the defaults false, false and true.
QuestionProperty::QuestionProperty(const PropertyMap& map, ValueMap args)
    : FieldElementProperty(map, std::move(args)),
      defaultValue_(PropertyMapReader::optional<Value>(map, QStringLiteral("defaultValue"))),
      calculatedValue_(PropertyMapReader::optional<Value>(map, QStringLiteral("calculatedValue"))),
      requiredIf_(PropertyMapReader::required<bool>(map, QStringLiteral("requiredIf"))),
      readonlyIf_(PropertyMapReader::required<bool>(map, QStringLiteral("readonlyIf"))),
      needsFormField_(PropertyMapReader::required<bool>(map, QStringLiteral("needsFormField"))),
      validators_(PropertyMapReader::optional<ValueValidators>(map, QStringLiteral("validators"))),
      autovalidateMode_(
          PropertyMapReader::optional<AutovalidateMode>(map, QStringLiteral("autovalidateMode"))) {
}

QString QuestionProperty::typeName() const {
    return QStringLiteral("question");
}

// Optional entries are written only when set, the booleans in every case. The validators are not
// written.
ValueMap QuestionProperty::toJson() const {
    ValueMap json = FieldElementProperty::toJson();
    if (defaultValue_) {
        json.insert(QStringLiteral("defaultValue"), *defaultValue_);
    }
    if (calculatedValue_) {
        json.insert(QStringLiteral("calculatedValue"), *calculatedValue_);
    }
    json.insert(QStringLiteral("requiredIf"), requiredIf_);
    json.insert(QStringLiteral("readonlyIf"), readonlyIf_);
    json.insert(QStringLiteral("needsFormField"), needsFormField_);
    if (autovalidateMode_) {
        json.insert(QStringLiteral("autovalidateMode"), enumToString(*autovalidateMode_));
    }
    return json;
}

// Without a default the answer is false for every value, null included.
bool QuestionProperty::isDefaultValue(const Value& value) const {
    return defaultValue_ && *defaultValue_ == value;
}

bool QuestionProperty::isCalculatedValue(const Value& value) const {
    return calculatedValue_ && *calculatedValue_ == value;
}

bool QuestionProperty::isPresetValue(const Value& value) const {
    if (value.isNull()) {
        return false;
    }
    if (const QString* text = value.asText(); text && text->isEmpty()) {
        return false;
    }
    // With default 5 and calculated value 7, both 5 and 7 count as preset, but 6 does not.
    return isDefaultValue(value) || isCalculatedValue(value);
}

}  // namespace quillmere
