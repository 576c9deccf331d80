/*
 * Reads members of a value map as definite C++ types and turns a mismatch into a TypeError that
 * names the expected kind, the key and the kind found. Each typed read asks the value for a
 * pointer to its content, and a null pointer leads to fail(), which does not return. The optional
 * reads treat a null member as no value but still throw for a wrong type.
 */
#include "quillmere/src/core/member_reader.h"

#include "quillmere/src/core/type_error.h"

namespace quillmere {

namespace {

QString kindDescription(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::null:
            return QStringLiteral("null");
        case Value::Kind::boolean:
            return QStringLiteral("a boolean");
        case Value::Kind::integer:
            return QStringLiteral("a whole number");
        case Value::Kind::decimal:
            return QStringLiteral("a decimal number");
        case Value::Kind::text:
            return QStringLiteral("a text");
        case Value::Kind::list:
            return QStringLiteral("a list");
        case Value::Kind::map:
            return QStringLiteral("a map");
        case Value::Kind::dateTime:
            return QStringLiteral("a date-time");
        case Value::Kind::timeOfDay:
            return QStringLiteral("a time of day");
        case Value::Kind::object:
            return QStringLiteral("an object");
    }
    // Reached only by a kind the switch does not list; the message then has nothing after "found".
    return {};
}

}  // namespace

// A null member throws here, unlike in optionalText(). The pointer refers into the local copy of
// the member, so the text is returned by value.
QString MemberReader::text(const ValueMap& map, const QString& key) {
    const Value member = map.value(key);
    const QString* result = member.asText();
    if (!result) {
        fail(member, "a text", key);
    }
    return *result;
}

QString MemberReader::textOrEmpty(const ValueMap& map, const QString& key) {
    return optionalText(map, key).value_or(QString());
}

// Only null gives none: an empty text comes back as an empty text, and other kinds go on to
// text(), which throws if they give no text.
std::optional<QString> MemberReader::optionalText(const ValueMap& map, const QString& key) {
    const Value member = map.value(key);
    if (member.isNull()) {
        return std::nullopt;
    }
    return text(map, key);
}

// Keeps three outcomes apart: none for null, and the stored true or false otherwise.
std::optional<bool> MemberReader::optionalBool(const ValueMap& map, const QString& key) {
    const Value member = map.value(key);
    if (member.isNull()) {
        return std::nullopt;
    }
    const bool* result = member.asBool();
    if (!result) {
        fail(member, "a boolean", key);
    }
    return *result;
}

bool MemberReader::boolean(const ValueMap& map, const QString& key) {
    const Value member = map.value(key);
    const bool* result = member.asBool();
    if (!result) {
        fail(member, "a boolean", key);
    }
    return *result;
}

DateTime MemberReader::dateTime(const ValueMap& map, const QString& key) {
    const Value member = map.value(key);
    const DateTime* result = member.asDateTime();
    if (!result) {
        fail(member, "a date-time", key);
    }
    return *result;
}

qint64 MemberReader::integer(const ValueMap& map, const QString& key) {
    const Value member = map.value(key);
    const qint64* result = member.asInteger();
    if (!result) {
        fail(member, "a whole number", key);
    }
    return *result;
}

double MemberReader::decimal(const Value& value) {
    const double* result = value.asDecimal();
    if (!result) {
        fail(value, "a decimal number", {});
    }
    return *result;
}

// The reference points into the value passed in, so that value must outlive its use; do not pass a
// temporary and keep the result. The same holds for list().
const ValueMap& MemberReader::map(const Value& value) {
    const ValueMap* result = value.asMap();
    if (!result) {
        fail(value, "a map", {});
    }
    return *result;
}

const ValueList& MemberReader::list(const Value& value) {
    const ValueList* result = value.asList();
    if (!result) {
        fail(value, "a list", {});
    }
    return *result;
}

// An integer read of "age" that meets a text gives: Expected a whole number for "age", found a
// text. Reads without a key pass an empty one, which drops the "for" part. The three texts are
// filled in by one arg() call, so a percent sign in a key is not taken for a placeholder.
void MemberReader::fail(const Value& value, const char* expected, const QString& key) {
    const QString where = key.isEmpty() ? QString() : QStringLiteral(" for \"%1\"").arg(key);
    throw TypeError(QStringLiteral("Expected %1%2, found %3")
                        .arg(QLatin1String(expected), where, kindDescription(value)));
}

}  // namespace quillmere
