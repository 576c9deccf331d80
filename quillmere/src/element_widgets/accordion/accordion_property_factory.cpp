/*
 * Appends the expandedIndex entry with -1, meaning no open panel, as a qint64 because
 * AccordionProperty reads that type.
 */
#include "quillmere/src/element_widgets/accordion/accordion_property_factory.h"

#include "quillmere/src/models/property_entries/integer_property_entry.h"

namespace quillmere {

AccordionPropertyFactory::AccordionPropertyFactory() {
    append({std::make_shared<IntegerPropertyEntry>(QStringLiteral("expandedIndex"), qint64(-1))});
}

}  // namespace quillmere
