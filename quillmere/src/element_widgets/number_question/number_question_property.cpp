/*
 * Holds the settings of a number question, read once from a property map and kept optional, so
 * that "not set" stays distinct from zero or empty text. toJson() writes back only the settings
 * that are present, after those of the base class. The number pattern is derived on request from
 * the format or, failing that, from the decimal places.
 */
#include "quillmere/src/element_widgets/number_question/number_question_property.h"

#include "quillmere/src/core/value.h"

#include "quillmere/src/enums/enum_names.h"

namespace quillmere {

namespace {

// Beyond this the pattern is no longer a sensible number of digits.
constexpr qint64 kMostDecimalPlaces = 15;

// Without a preset nothing matches, not even a null value.
bool sameTextForm(const std::optional<Value>& preset, const Value& value) {
    return preset && preset->toText() == value.toText();
}

}  // namespace

// The settings come from the map; args only goes on to the base class.
NumberQuestionProperty::NumberQuestionProperty(const PropertyMap& map, ValueMap args)
    : InputQuestionProperty(map, std::move(args)),
      minAmount_(PropertyMapReader::optional<double>(map, QStringLiteral("minAmount"))),
      maxAmount_(PropertyMapReader::optional<double>(map, QStringLiteral("maxAmount"))),
      decimalPlaces_(PropertyMapReader::optional<qint64>(map, QStringLiteral("decimalPlaces"))),
      onChanged_(PropertyMapReader::optional<OnChanged>(map, QStringLiteral("onChanged"))),
      regexPattern_(PropertyMapReader::optional<QString>(map, QStringLiteral("regexPattern"))),
      regexMessage_(PropertyMapReader::optional<QString>(map, QStringLiteral("regexMessage"))),
      format_(PropertyMapReader::optional<QString>(map, QStringLiteral("format"))),
      keyboardType_(
          PropertyMapReader::optional<TextInputType>(map, QStringLiteral("keyboardType"))) {
}

QString NumberQuestionProperty::typeName() const {
    return QStringLiteral("number_question");
}

ValueMap NumberQuestionProperty::toJson() const {
    ValueMap json = InputQuestionProperty::toJson();
    if (minAmount_) {
        json.insert(QStringLiteral("minAmount"), *minAmount_);
    }
    if (maxAmount_) {
        json.insert(QStringLiteral("maxAmount"), *maxAmount_);
    }
    if (decimalPlaces_) {
        json.insert(QStringLiteral("decimalPlaces"), *decimalPlaces_);
    }
    if (onChanged_) {
        // A function has no JSON form, so a fixed text marks that a callback is set.
        json.insert(QStringLiteral("onChanged"), QStringLiteral("Callback(String)"));
    }
    if (regexPattern_) {
        json.insert(QStringLiteral("regexPattern"), *regexPattern_);
    }
    if (regexMessage_) {
        json.insert(QStringLiteral("regexMessage"), *regexMessage_);
    }
    if (format_) {
        json.insert(QStringLiteral("format"), *format_);
    }
    if (keyboardType_) {
        json.insert(QStringLiteral("keyboardType"), enumToString(*keyboardType_));
    }
    return json;
}

bool NumberQuestionProperty::isDefaultValue(const Value& value) const {
    return sameTextForm(defaultValue(), value);
}

bool NumberQuestionProperty::isCalculatedValue(const Value& value) const {
    return sameTextForm(calculatedValue(), value);
}

// For example, 1 place gives "############.#" and 3 places give "############.00#". No value, 0 or
// a negative number leaves the twelve digits without a point. 20 is first cut to 15, which gives
// 14 zeros and one "#".
QString NumberQuestionProperty::defaultPattern(std::optional<qint64> decimalPlaces) {
    QString pattern = QStringLiteral("############");
    const qint64 places = qMin(decimalPlaces.value_or(0), kMostDecimalPlaces);
    if (places >= 1) {
        pattern += QLatin1Char('.') + QString(places - 1, QLatin1Char('0')) + QLatin1Char('#');
    }
    return pattern;
}

QString NumberQuestionProperty::numberPattern() const {
    // An empty format counts as not set. A format that is used replaces the whole pattern, so
    // decimalPlaces has no influence on it here.
    if (format_ && !format_->isEmpty()) {
        return *format_;
    }
    return defaultPattern(decimalPlaces_);
}

}  // namespace quillmere
