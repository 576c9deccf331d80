/*
 * Turns a card template's JSON text into label-value lines by stepping down to the display values
 * and checking the shape before each step. A wrong shape on the way gives an empty list, while a
 * bad entry at the end is skipped alone.
 */
#include "job_card_list_view_model.h"

#include <nlohmann/json.hpp>

namespace tarnwell {

std::vector<JobCardListViewModel> JobCardListViewModel::fromCardTemplate(
    const QString& jobCardTemplate) {
    std::vector<JobCardListViewModel> lines;
    // The last argument turns exceptions off: text that does not parse gives a discarded value,
    // which the object test below turns away.
    const nlohmann::ordered_json decoded =
        nlohmann::ordered_json::parse(jobCardTemplate.toStdString(), nullptr, false);
    if (!decoded.is_object()) {
        return lines;
    }
    const auto items = decoded.find("Items");
    // The empty test must come before front(), which is undefined on an empty array.
    if (items == decoded.end() || !items->is_array() || items->empty()
        || !items->front().is_object()) {
        return lines;
    }
    const auto values = items->front().find("DisplayValues");
    if (values == items->front().end() || !values->is_array()) {
        return lines;
    }
    for (const auto& entry : *values) {
        if (!entry.is_object()) {
            continue;
        }
        const auto label = entry.find("Label");
        const auto value = entry.find("Value");
        if (label == entry.end() || value == entry.end() || !label->is_string()
            || !value->is_string()) {
            continue;
        }
        lines.push_back({QString::fromStdString(label->get<std::string>()),
                         QString::fromStdString(value->get<std::string>())});
    }
    return lines;
}

}  // namespace tarnwell
