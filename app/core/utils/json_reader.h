#pragma once

#include <QString>
#include <optional>

#include "date_time.h"
#include "json.h"

namespace tarnwell::json {

// Reading members of decoded JSON with the shape a model expects. A member of the wrong shape
// throws JsonTypeError: a programming or server error, not an Exception to turn into a failure.

// Parses text; text that is not JSON throws FormatException.
Json parse(const QString& text);

const Json& requireObject(const Json& object, const char* key);
const Json& requireArray(const Json& object, const char* key);
// The member, which must be an array or null/absent.
const Json* arrayOrNull(const Json& object, const char* key);
QString requireString(const Json& object, const char* key);
std::optional<QString> stringOrNull(const Json& object, const char* key);
bool requireBool(const Json& object, const char* key);
// A number, its fraction dropped toward zero; one beyond 64 bits throws rather than wraps.
qint64 requireInteger(const Json& object, const char* key);
std::optional<qint64> integerOrNull(const Json& object, const char* key);
std::optional<bool> boolOrNull(const Json& object, const char* key);
// Any number, as a real.
std::optional<double> numberOrNull(const Json& object, const char* key);
double requireNumber(const Json& object, const char* key);
// A calendar date, optionally "T" or a blank and a time (seconds and their fraction optional),
// optionally "Z" or a numeric offset: with a zone that instant in UTC, without one local time (a
// date alone is local midnight). Any other text, the empty one included, throws.
std::optional<DateTime> isoDateTimeOrNull(const Json& object, const char* key);
// The member as it stands; null when it is absent.
Json valueOrNull(const Json& object, const char* key);
// A number as an integer, its fraction dropped; anything else, or a number beyond 64 bits,
// throws.
qint64 toInteger(const Json& value, const char* what);
// The member "type" of features and collections: text or null.
void requireStringOrNull(const Json& object, const char* key);

}  // namespace tarnwell::json
