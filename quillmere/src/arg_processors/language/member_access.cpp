/*
 * Finds what a value holds, then looks the member up by name. The checks run in order: option
 * selection, date-time, time of day, then anything with a length. The first that fits settles the
 * result, so an unknown member of a date-time gives nullopt without lengthOf being tried.
 */
#include "quillmere/src/arg_processors/language/member_access.h"

#include "quillmere/src/models/option_selection.h"
#include "quillmere/src/models/option_selection_set.h"

namespace quillmere {

namespace {

std::optional<Value> selectionMember(const OptionSelection& selection, const QString& member) {
    if (member == QLatin1String("value")) {
        return Value(selection.value());
    }
    if (member == QLatin1String("text")) {
        return Value(selection.text());
    }
    if (member == QLatin1String("caption")) {
        return Value(selection.caption());
    }
    return std::nullopt;
}

std::optional<qint64> lengthOf(const Value& object) {
    // The kind test keeps out typed values that merely answer asText. The size counts UTF-16
    // units, so a character outside the basic plane counts as two.
    if (const QString* text = object.asText(); text && object.kind() == Value::Kind::text) {
        return text->size();
    }
    if (const ValueList* list = object.asList()) {
        return std::ssize(*list);
    }
    if (const ValueMap* map = object.asMap()) {
        return map->size();
    }
    if (const auto* set = object.as<OptionSelectionSet>()) {
        return set->size();
    }
    return std::nullopt;
}

std::optional<Value> dateTimeMember(const DateTime& dateTime, const QString& member) {
    // Pairs each name with a pointer to the getter, so another part that is a const int getter
    // needs just one more row.
    const std::pair<QLatin1String, int (DateTime::*)() const> parts[] = {
        {QLatin1String("year"), &DateTime::year},     {QLatin1String("month"), &DateTime::month},
        {QLatin1String("day"), &DateTime::day},       {QLatin1String("hour"), &DateTime::hour},
        {QLatin1String("minute"), &DateTime::minute}, {QLatin1String("second"), &DateTime::second}};
    for (const auto& [name, part] : parts) {
        if (member == name) {
            return Value((dateTime.*part)());
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Value> MemberAccess::read(const Value& object, const QString& member) {
    if (const auto* selection = object.as<OptionSelection>()) {
        return selectionMember(*selection, member);
    }
    if (const DateTime* dateTime = object.asDateTime()) {
        return dateTimeMember(*dateTime, member);
    }
    if (const TimeOfDay* time = object.asTimeOfDay()) {
        if (member == QLatin1String("hour")) {
            return Value(time->hour());
        }
        if (member == QLatin1String("minute")) {
            return Value(time->minute());
        }
        return std::nullopt;
    }
    const std::optional<qint64> length = lengthOf(object);
    // Tests whether there is a length, not whether it is zero: an empty list has length 0 and goes
    // on, so its isEmpty gives true.
    if (!length) {
        return std::nullopt;
    }
    if (member == QLatin1String("length")) {
        return Value(*length);
    }
    if (member == QLatin1String("isEmpty")) {
        return Value(*length == 0);
    }
    if (member == QLatin1String("isNotEmpty")) {
        return Value(*length != 0);
    }
    // Has a length, but the name is none of the three members above.
    return std::nullopt;
}

}  // namespace quillmere
