/*
 * Overrides valueOrDefault itself, so neither the entry's default nor the base's typed reading is
 * consulted, and the result is never none.
 */
#include "quillmere/src/models/property_entries/plotter_option_property_entry.h"

namespace quillmere {

std::optional<PlotterOption> PlotterOptionPropertyEntry::valueOrDefault(const Value& value) const {
    const QString* text = value.asText();
    const std::optional<PlotterOption> named =
        text ? enumFromName<PlotterOption>(*text) : std::nullopt;
    return named.value_or(PlotterOption::notAvailable);
}

}  // namespace quillmere
