/*
 * Holds a text question's limits, row count, callback and pattern as they were defined, and writes
 * them back as JSON. The raw values stay available unchanged; enforcedMaxLength and shownRows turn
 * them into int values the field can use.
 */
#include "quillmere/src/element_widgets/text_question/text_question_property.h"

#include "quillmere/src/core/value.h"

#include <limits>

namespace quillmere {

TextQuestionProperty::TextQuestionProperty(const PropertyMap& map, ValueMap args)
    : InputQuestionProperty(map, std::move(args)),
      minLength_(PropertyMapReader::optional<qint64>(map, QStringLiteral("minLength"))),
      maxLength_(PropertyMapReader::optional<qint64>(map, QStringLiteral("maxLength"))),
      rows_(PropertyMapReader::optional<qint64>(map, QStringLiteral("rows"))),
      onChanged_(PropertyMapReader::optional<OnChanged>(map, QStringLiteral("onChanged"))),
      regexPattern_(PropertyMapReader::optional<QString>(map, QStringLiteral("regexPattern"))),
      regexMessage_(PropertyMapReader::optional<QString>(map, QStringLiteral("regexMessage"))) {
}

QString TextQuestionProperty::typeName() const {
    return QStringLiteral("text_question");
}

ValueMap TextQuestionProperty::toJson() const {
    ValueMap json = InputQuestionProperty::toJson();
    if (minLength_) {
        json.insert(QStringLiteral("minLength"), *minLength_);
    }
    if (maxLength_) {
        json.insert(QStringLiteral("maxLength"), *maxLength_);
    }
    if (rows_) {
        json.insert(QStringLiteral("rows"), *rows_);
    }
    if (onChanged_) {
        // A std::function has no text form, so a fixed text marks that a callback was set; the
        // JSON cannot restore it.
        json.insert(QStringLiteral("onChanged"), QStringLiteral("Callback(String)"));
    }
    if (regexPattern_) {
        json.insert(QStringLiteral("regexPattern"), *regexPattern_);
    }
    if (regexMessage_) {
        json.insert(QStringLiteral("regexMessage"), *regexMessage_);
    }
    return json;
}

// Absent, 0 and negative limits all mean no limit. Larger ones are capped at the greatest int, so
// the cast cannot overflow: 3000000000 becomes 2147483647 where int has 32 bits.
std::optional<int> TextQuestionProperty::enforcedMaxLength() const {
    if (!maxLength_ || *maxLength_ <= 0) {
        return std::nullopt;
    }
    return static_cast<int>(qMin<qint64>(*maxLength_, std::numeric_limits<int>::max()));
}

// An absent count gives 1 and -2 gives 1, but 0 passes through because it has a meaning of its
// own. Counts above 10000 are cut to 10000, which also keeps the cast in range.
int TextQuestionProperty::shownRows() const {
    const qint64 rows = rows_.value_or(1);
    if (rows < 0) {
        return 1;
    }
    return static_cast<int>(qMin<qint64>(rows, 10000));
}

}  // namespace quillmere
