/*
 * Reads the optional instance number beside the layout group's own settings and writes it back to
 * JSON.
 */
#include "quillmere/src/element_widgets/repeater_layout_group/repeater_layout_group_property.h"

#include "quillmere/src/core/value.h"

namespace quillmere {

RepeaterLayoutGroupProperty::RepeaterLayoutGroupProperty(const PropertyMap& map, ValueMap args)
    : LayoutGroupProperty(map, std::move(args)),
      index_(PropertyMapReader::optional<qint64>(map, QStringLiteral("index"))) {
}

ValueMap RepeaterLayoutGroupProperty::toJson() const {
    ValueMap json = LayoutGroupProperty::toJson();
    // An unset index leaves the key out altogether instead of writing a null.
    if (index_) {
        json.insert(QStringLiteral("index"), *index_);
    }
    return json;
}

}  // namespace quillmere
