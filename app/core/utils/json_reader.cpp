/*
 * Gives checked access to the members of JSON objects, so that data of the wrong shape fails with
 * the name of the member at fault. The member readers find their key through one lookup and,
 * except for valueOrNull, test its type before converting. Readers without OrNull in their name
 * refuse both an absent member and null; the typed ones with it take either as no value, yet still
 * refuse another type. What the object and array readers answer points into the JSON passed in,
 * which must outlive it.
 */
#include "json_reader.h"

#include <QDate>
#include <QRegularExpression>
#include <cmath>
#include <limits>
#include <string_view>

#include "core/error/format_exception.h"
#include "core/error/json_type_error.h"

namespace tarnwell::json {

namespace {

// Never returns, which lets the readers dereference their pointer right after the check and lets
// toInteger() end without a value.
[[noreturn]] void wrongShape(const char* key, const char* expected) {
    throw JsonTypeError(std::string("JSON member \"") + key + "\" is not " + expected);
}

// Compared by length first: a record's dozen keys are looked up for every record of a page.
const Json* member(const Json& object, const char* key) {
    // A holder that is not an object is an error and not an absent member, so the OrNull readers
    // throw on it too.
    if (!object.is_object()) {
        throw JsonTypeError(std::string("JSON value holding \"") + key + "\" is not an object");
    }
    const std::string_view wanted(key);
    // An ordered_json object is a list of pairs in insertion order, so a lookup walks it from the
    // front; get_ref reads that list in place without copying it.
    for (const auto& [name, value] : object.get_ref<const Json::object_t&>()) {
        if (name.size() == wanted.size() && std::string_view(name) == wanted) {
            return &value;
        }
    }
    return nullptr;
}

// The text of a JSON string, without the copy that get<QString>() makes on the way.
QString jsonStringText(const Json& string) {
    const std::string& utf8 = string.get_ref<const std::string&>();
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

Json parse(const QString& text) {
    const std::string utf8 = text.toStdString();
    // The last argument turns the library's exceptions off. Bad text then comes back as a
    // discarded value, which is reported below as this program's own exception.
    Json value = Json::parse(utf8, nullptr, false);
    if (value.is_discarded()) {
        throw FormatException(QStringLiteral("The text is not valid JSON"));
    }
    return value;
}

const Json& requireObject(const Json& object, const char* key) {
    const Json* value = member(object, key);
    if (value == nullptr || !value->is_object()) {
        wrongShape(key, "an object");
    }
    return *value;
}

const Json& requireArray(const Json& object, const char* key) {
    const Json* value = member(object, key);
    if (value == nullptr || !value->is_array()) {
        wrongShape(key, "an array");
    }
    return *value;
}

// An empty array still answers a pointer; nullptr stands only for an absent or null member.
const Json* arrayOrNull(const Json& object, const char* key) {
    const Json* value = member(object, key);
    if (value == nullptr || value->is_null()) {
        return nullptr;
    }
    if (!value->is_array()) {
        wrongShape(key, "an array or null");
    }
    return value;
}

QString requireString(const Json& object, const char* key) {
    const Json* value = member(object, key);
    if (value == nullptr || !value->is_string()) {
        wrongShape(key, "a text");
    }
    return jsonStringText(*value);
}

bool requireBool(const Json& object, const char* key) {
    const Json* value = member(object, key);
    if (value == nullptr || !value->is_boolean()) {
        wrongShape(key, "a boolean");
    }
    return value->get<bool>();
}

std::optional<QString> stringOrNull(const Json& object, const char* key) {
    const Json* value = member(object, key);
    if (value == nullptr || value->is_null()) {
        return std::nullopt;
    }
    if (!value->is_string()) {
        wrongShape(key, "a text or null");
    }
    return jsonStringText(*value);
}

qint64 toInteger(const Json& value, const char* what) {
    // 2^63 is exact as a double; every double below it and at or above -2^63 fits.
    constexpr double kLimit = 9223372036854775808.0;
    // This test must come before the signed one, because is_number_integer() is true for unsigned
    // values as well. Without it, 2^63 would reach get<qint64>() and come out negative.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>()
            > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max())) {
            wrongShape(what, "a number within 64 bits");
        }
        return static_cast<qint64>(value.get<std::uint64_t>());
    }
    if (value.is_number_integer()) {
        return value.get<qint64>();
    }
    if (value.is_number_float()) {
        const double truncated = std::trunc(value.get<double>());
        // Written as a negated range so that a NaN, for which both comparisons are false, is
        // refused as well. The upper bound is excluded because 2^63 itself does not fit, and
        // casting it would be undefined.
        if (!(truncated >= -kLimit && truncated < kLimit)) {
            wrongShape(what, "a number within 64 bits");
        }
        return static_cast<qint64>(truncated);
    }
    wrongShape(what, "a number");
}

qint64 requireInteger(const Json& object, const char* key) {
    const Json* value = member(object, key);
    if (value == nullptr) {
        wrongShape(key, "a number");
    }
    return toInteger(*value, key);
}

std::optional<qint64> integerOrNull(const Json& object, const char* key) {
    const Json* value = member(object, key);
    if (value == nullptr || value->is_null()) {
        return std::nullopt;
    }
    return toInteger(*value, key);
}

std::optional<bool> boolOrNull(const Json& object, const char* key) {
    const Json* value = member(object, key);
    if (value == nullptr || value->is_null()) {
        return std::nullopt;
    }
    if (!value->is_boolean()) {
        wrongShape(key, "a boolean or null");
    }
    return value->get<bool>();
}

std::optional<double> numberOrNull(const Json& object, const char* key) {
    const Json* value = member(object, key);
    if (value == nullptr || value->is_null()) {
        return std::nullopt;
    }
    // Whole numbers pass too: 174 and 174.0 both give the double 174.0.
    if (!value->is_number()) {
        wrongShape(key, "a number or null");
    }
    return value->get<double>();
}

double requireNumber(const Json& object, const char* key) {
    const Json* value = member(object, key);
    if (value == nullptr || !value->is_number()) {
        wrongShape(key, "a number");
    }
    return value->get<double>();
}

std::optional<DateTime> isoDateTimeOrNull(const Json& object, const char* key) {
    // The time is optional, and a zone may only follow a time: 2025-03-14, 2025-03-14T02:05Z and
    // 2025-03-14 02:05:09.5+0200 all match. Groups 1 to 3 hold year, month and day for the
    // calendar check.
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})(?:[T ]\d{2}:\d{2}(?::\d{2}(?:\.\d+)?)?(?:Z|[+-]\d{2}(?::?\d{2})?)?)?\z)"));
    const std::optional<QString> text = stringOrNull(object, key);
    if (!text) {
        return std::nullopt;
    }
    std::optional<DateTime> parsed;
    const QRegularExpressionMatch match = pattern.match(*text);
    // The parser carries an impossible day over into the next month; a server date must not.
    if (match.hasMatch()
        && QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt())
               .isValid()) {
        parsed = DateTime::tryParse(*text);
    }
    // Still empty when the shape is wrong, when the day does not exist, as in 2025-02-30, or when
    // the parser refuses the text; all three give the same error.
    if (!parsed) {
        wrongShape(key, "an ISO-8601 date-time or null");
    }
    return parsed;
}

Json valueOrNull(const Json& object, const char* key) {
    const Json* value = member(object, key);
    // Answers a copy, which stays valid after the object is gone, and leaves the type for the
    // caller to check.
    return value == nullptr ? Json(nullptr) : *value;
}

void requireStringOrNull(const Json& object, const char* key) {
    // The text is dropped; the call is made for the exception it throws when the member is neither
    // a text, null nor absent.
    stringOrNull(object, key);
}

}  // namespace tarnwell::json
