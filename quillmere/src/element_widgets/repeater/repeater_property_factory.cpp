/*
 * Declares the repeater's properties with their defaults, on top of the container's, and makes a
 * RepeaterProperty from raw arguments.
 */
#include "quillmere/src/element_widgets/repeater/repeater_property_factory.h"

#include "quillmere/src/element_widgets/repeater/repeater_property.h"
#include "quillmere/src/models/property_entries/boolean_property_entry.h"
#include "quillmere/src/models/property_entries/integer_property_entry.h"
#include "quillmere/src/models/property_entries/string_list_property_entry.h"
#include "quillmere/src/models/property_entries/string_property_entry.h"

namespace quillmere {

// The value types have to match what RepeaterProperty reads: maxRepeats is a qint64 there, hence
// the explicit qint64(-1), which stands for no limit. The names must match as well.
RepeaterPropertyFactory::RepeaterPropertyFactory() {
    append({std::make_shared<StringListPropertyEntry>(QStringLiteral("repeaterDefaults"),
                                                      QStringList()),
            std::make_shared<StringPropertyEntry>(QStringLiteral("addButtonCaption"),
                                                  QStringLiteral("Add")),
            std::make_shared<StringPropertyEntry>(QStringLiteral("removeButtonCaption"),
                                                  QStringLiteral("Remove")),
            std::make_shared<StringPropertyEntry>(
                QStringLiteral("removeMessageText"),
                QStringLiteral("Are you sure you want to remove this instance?")),
            std::make_shared<IntegerPropertyEntry>(QStringLiteral("maxRepeats"), qint64(-1)),
            std::make_shared<BooleanPropertyEntry>(QStringLiteral("canDeleteDefaults"), true)});
}

PropertyMap RepeaterPropertyFactory::postProcess(PropertyMap map) const {
    // The base runs first, so the 0.0 written afterwards replaces whatever upperPadding the
    // definition or the base has set.
    map = ContainerElementPropertyFactory::postProcess(std::move(map));
    map[QStringLiteral("upperPadding")] = 0.0;
    return map;
}

std::shared_ptr<const DynamicProperty> RepeaterPropertyFactory::produceModel(
    const ValueMap& args) const {
    // The model gets both forms: the map from fromDynamic() for its typed fields, and the raw
    // arguments, which it passes on to its base class.
    return std::make_shared<const RepeaterProperty>(fromDynamic(args), args);
}

}  // namespace quillmere
