/*
 * Adds one integer entry, "index", to the entries the base factory sets up.
 */
#include "quillmere/src/element_widgets/repeater_layout_group/repeater_layout_group_property_factory.h"

#include "quillmere/src/models/property_entries/integer_property_entry.h"

namespace quillmere {

RepeaterLayoutGroupPropertyFactory::RepeaterLayoutGroupPropertyFactory() {
    append({std::make_shared<IntegerPropertyEntry>(QStringLiteral("index"))});
}

}  // namespace quillmere
