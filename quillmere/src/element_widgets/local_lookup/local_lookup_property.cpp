/*
 * Reads the lookup's own settings from the property map and writes them back on top of the base
 * question's JSON, under the same three keys both ways, so a renamed key must change in both
 * places.
 */
#include "quillmere/src/element_widgets/local_lookup/local_lookup_property.h"

namespace quillmere {

LocalLookupProperty::LocalLookupProperty(const PropertyMap& map, ValueMap args)
    : InputQuestionProperty(map, std::move(args)),
      onChanged_(PropertyMapReader::optional<ValueCallback>(map, QStringLiteral("onChanged"))),
      lookupType_(PropertyMapReader::required<LookupType>(map, QStringLiteral("lookupType"))),
      multiSelect_(PropertyMapReader::required<bool>(map, QStringLiteral("multiSelect"))) {
}

QString LocalLookupProperty::typeName() const {
    return QStringLiteral("local_lookup");
}

ValueMap LocalLookupProperty::toJson() const {
    ValueMap json = InputQuestionProperty::toJson();
    // An absent callback leaves its key out instead of writing a null.
    if (onChanged_) {
        json.insert(QStringLiteral("onChanged"), onChanged_->text());
    }
    json.insert(QStringLiteral("lookupType"), enumName(lookupType_));
    json.insert(QStringLiteral("multiSelect"), multiSelect_);
    return json;
}

}  // namespace quillmere
