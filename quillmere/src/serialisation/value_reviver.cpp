/*
 * Rebuilds a value tree in place, passing each text to revive and leaving other scalars as they
 * are. A date-time is tried before a time of day, and a text that fits neither comes back
 * unchanged.
 */
#include "quillmere/src/serialisation/value_reviver.h"

#include <QRegularExpression>

namespace quillmere {

namespace {

const QRegularExpression& wholeNumberPattern() {
    static const QRegularExpression pattern(QStringLiteral(R"(^\s*[+-]?\d+\s*$)"));
    return pattern;
}

const QRegularExpression& timeStartPattern() {
    static const QRegularExpression pattern(QStringLiteral(R"(^\d{1,2}:\d{1,2})"));
    return pattern;
}

}  // namespace

Value ValueReviver::reviveAll(Value value) {
    if (const QString* text = value.asText(); text && value.kind() == Value::Kind::text) {
        return revive(*text);
    }
    if (ValueList* list = value.asList()) {
        for (Value& element : *list) {
            element = reviveAll(std::move(element));
        }
    } else if (ValueMap* map = value.asMap()) {
        for (const QString& key : map->keys()) {
            Value& member = (*map)[key];
            member = reviveAll(std::move(member));
        }
    }
    return value;
}

Value ValueReviver::revive(const QString& text) {
    if (const std::optional<DateTime> dateTime = DateTime::tryParse(text)) {
        // Digits that also parse as a date-time stay text, so a numeric answer does not turn into
        // a date.
        if (!isWholeNumber(text)) {
            return Value::revived(text, *dateTime);
        }
        return text;
    }
    if (!timeStartPattern().match(text).hasMatch()) {
        return text;
    }
    // The pattern guarantees a colon, so both parts exist. Parts after the second are ignored, and
    // "9:30pm" stays text because "30pm" is not a whole number.
    const QStringList parts = text.split(QLatin1Char(':'));
    const std::optional<int> hour = readWholeNumber(parts[0]);
    const std::optional<int> minute = readWholeNumber(parts[1]);
    if (!hour || !minute) {
        return text;
    }
    return Value::revived(text, TimeOfDay(*hour, *minute));
}

bool ValueReviver::isWholeNumber(const QString& text) {
    return wholeNumberPattern().match(text).hasMatch();
}

std::optional<int> ValueReviver::readWholeNumber(const QString& text) {
    if (!isWholeNumber(text)) {
        return std::nullopt;
    }
    // The pattern sets no limit on length, so digits too large for an int fail here, and
    // "9:99999999999" stays text.
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

}  // namespace quillmere
