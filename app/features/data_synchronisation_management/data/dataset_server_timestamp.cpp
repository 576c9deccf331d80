/*
 * Reads the server's time from a page's JSON: require fetches the text, and parse cuts it to the
 * millisecond, the precision in which the sync date is later sent back as modifiedSince.
 */
#include "dataset_server_timestamp.h"

#include "core/error/json_type_error.h"
#include "core/utils/json_reader.h"

namespace tarnwell {

std::optional<DateTime> DatasetServerTimestamp::parse(const QString& text) {
    const std::optional<DateTime> parsed = DateTime::tryParse(text);
    if (!parsed) {
        return std::nullopt;
    }
    // Passing on isUtc keeps a time without zone local.
    return DateTime::fromMicrosecondsSinceEpoch(parsed->millisecondsSinceEpoch() * 1000,
                                                parsed->isUtc());
}

DateTime DatasetServerTimestamp::require(const Json& object, const char* key) {
    const QString text = json::requireString(object, key);
    const std::optional<DateTime> parsed = parse(text);
    if (!parsed) {
        throw JsonTypeError(std::string("JSON member \"") + key
                            + "\" is not an ISO 8601 date-time: " + text.toStdString());
    }
    return *parsed;
}

}  // namespace tarnwell
