/*
 * Declares the caption entry and builds the display element's model. With no default passed in, a
 * definition without a caption leaves the model's required read with nothing to find, so the model
 * cannot be built.
 */
#include "quillmere/src/element_widgets/display_element/display_element_property_factory.h"

#include "quillmere/src/element_widgets/display_element/display_element_property.h"
#include "quillmere/src/models/property_entries/string_property_entry.h"

namespace quillmere {

DisplayElementPropertyFactory::DisplayElementPropertyFactory(
    std::optional<QString> captionDefault) {
    append({std::make_shared<StringPropertyEntry>(QStringLiteral("caption"),
                                                  std::move(captionDefault))});
}

std::shared_ptr<const DynamicProperty> DisplayElementPropertyFactory::produceModel(
    const ValueMap& args) const {
    return std::make_shared<const DisplayElementProperty>(fromDynamic(args), args);
}

}  // namespace quillmere
