/*
 * Declares the lookup's extra properties with their defaults, overrides the values the lookup
 * fixes for itself, and builds the model from a definition's arguments.
 */
#include "quillmere/src/element_widgets/local_lookup/local_lookup_property_factory.h"

#include "quillmere/src/element_widgets/local_lookup/local_lookup_property.h"
#include "quillmere/src/models/property_entries/boolean_property_entry.h"
#include "quillmere/src/models/property_entries/lookup_type_property_entry.h"

namespace quillmere {

namespace {

const QString kLookupTypeKey = QStringLiteral("lookupType");

bool isServedLookupKind(LookupType lookupType) {
    return lookupType == LookupType::contact || lookupType == LookupType::species
           || lookupType == LookupType::planComponent || lookupType == LookupType::registerRecord;
}

}  // namespace

LocalLookupPropertyFactory::LocalLookupPropertyFactory() : InputQuestionPropertyFactory(false) {
    append({std::make_shared<PropertyEntry<ValueCallback>>(QStringLiteral("onChanged")),
            std::make_shared<LookupTypePropertyEntry>(kLookupTypeKey, LookupType::other),
            std::make_shared<BooleanPropertyEntry>(QStringLiteral("multiSelect"), false)});
}

PropertyMap LocalLookupPropertyFactory::postProcess(PropertyMap map) const {
    // The base runs first so that the assignments below win over whatever it left under the same
    // keys.
    map = InputQuestionPropertyFactory::postProcess(std::move(map));
    map[QStringLiteral("needsFormField")] = true;
    map[QStringLiteral("showClearIcon")] = false;
    const LookupType lookupType =
        PropertyMapReader::optional<LookupType>(map, kLookupTypeKey).value_or(LookupType::other);
    // Only false is written here: a served kind keeps the visibleIf it arrived with, so a
    // condition in the definition still counts. When lookupType is absent, the fallback other is
    // not a served kind and the question is hidden.
    if (!isServedLookupKind(lookupType)) {
        map[QStringLiteral("visibleIf")] = false;
    }
    return map;
}

std::shared_ptr<const DynamicProperty> LocalLookupPropertyFactory::produceModel(
    const ValueMap& args) const {
    return std::make_shared<const LocalLookupProperty>(fromDynamic(args), args);
}

}  // namespace quillmere
