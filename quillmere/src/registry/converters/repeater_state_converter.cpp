/*
 * Reads repeater models from maps or JSON texts with the help of a widget registry it does not
 * own, and compares models directly instead of by their text.
 */
#include "quillmere/src/registry/converters/repeater_state_converter.h"

#include "quillmere/src/registry/repeater_state.h"

namespace quillmere {

RepeaterStateConverter::RepeaterStateConverter(OvJsonWidgetRegistry& registry)
    : registry_(&registry) {
}

RepeaterStateConverter::Optional RepeaterStateConverter::from(const Value& value) const {
    if (const ValueMap* map = value.asMap()) {
        try {
            return RepeaterState::fromMap(*map, *registry_);
        } catch (const std::exception&) {
            // Catches every standard exception, not just TypeError as the sibling converters do,
            // so such a failure while building the model reads as none.
            return std::nullopt;
        }
    }
    return PropertyValueConverter::from(value);
}

RepeaterStateConverter::Optional RepeaterStateConverter::parseValue(const QString& text) const {
    try {
        return RepeaterState::fromJson(text, *registry_);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

QString RepeaterStateConverter::valueAsString(const Optional& value) const {
    return value ? (*value)->toJson() : QString();
}

bool RepeaterStateConverter::hasChanged(const Optional& stored, const Optional& next) const {
    // Settles the cases without two models to compare: none against none is unchanged, none
    // against a model is changed.
    if (!stored || !next) {
        return stored.has_value() != next.has_value();
    }
    // Compares the models and not the pointers, so two separate but equal objects count as
    // unchanged.
    return !(**stored == **next);
}

}  // namespace quillmere
