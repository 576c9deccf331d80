/*
 * Adds expandedIndex to the layout group's settings, both when reading and when writing. The value
 * is kept unchecked; AccordionWidget::setUp turns an index that fits no panel into -1.
 */
#include "quillmere/src/element_widgets/accordion/accordion_property.h"

#include "quillmere/src/core/value.h"

namespace quillmere {

AccordionProperty::AccordionProperty(const PropertyMap& map, ValueMap args)
    : LayoutGroupProperty(map, std::move(args)),
      expandedIndex_(PropertyMapReader::required<qint64>(map, QStringLiteral("expandedIndex"))) {
}

ValueMap AccordionProperty::toJson() const {
    ValueMap json = LayoutGroupProperty::toJson();
    json.insert(QStringLiteral("expandedIndex"), expandedIndex_);
    return json;
}

}  // namespace quillmere
