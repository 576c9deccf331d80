/*
 * Reads and writes the modification time that phone and e-mail entries share.
 */
#include "contact_list_item.h"

#include "core/error/json_type_error.h"
#include "core/utils/json_reader.h"

namespace tarnwell::contact_list_item {

DateTime requireDateTime(const Json& item) {
    const QString text = json::requireString(item, "lastModifiedOn");
    std::optional<DateTime> parsed = DateTime::tryParse(text);
    // A text that does not parse yields no value rather than an error, so the exception is raised
    // here, with the text in its message.
    if (!parsed) {
        throw JsonTypeError("JSON member \"lastModifiedOn\" is not a date-time: "
                            + text.toStdString());
    }
    return *parsed;
}

Json dateTimeJson(const DateTime& value) {
    return Json(value.toIso8601String());
}

}  // namespace tarnwell::contact_list_item
