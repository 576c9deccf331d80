/*
 * Defines the arguments a yes-or-no question takes beyond those of the input question, and settles
 * the ones that depend on each other before a BooleanProperty is made. The constructor appends the
 * entries with their defaults, postProcess adjusts the parsed map, and produceModel wraps the
 * result and the raw arguments in a shared, immutable property. Display and third state are
 * decided together, because the choice of one limits the other.
 */
#include "quillmere/src/element_widgets/boolean_question/boolean_property_factory.h"

#include "quillmere/src/element_widgets/boolean_question/boolean_property.h"
#include "quillmere/src/models/property_entries/autovalidate_mode.h"
#include "quillmere/src/models/property_entries/boolean_display_type_property_entry.h"
#include "quillmere/src/models/property_entries/boolean_property_entry.h"
#include "quillmere/src/models/property_entries/string_property_entry.h"

namespace quillmere {

namespace {

const QString kBooleanDisplayType = QStringLiteral("displayType");
const QString kBooleanTriState = QStringLiteral("triState");

bool isSwitchDisplay(BooleanDisplayType displayType) {
    return displayType == BooleanDisplayType::switchOnly
           || displayType == BooleanDisplayType::switchTile;
}

}  // namespace

BooleanPropertyFactory::BooleanPropertyFactory() : InputQuestionPropertyFactory(false) {
    // displayType is given no default here, so that postProcess can tell a display left out from
    // one that was chosen.
    append(
        {std::make_shared<StringPropertyEntry>(QStringLiteral("falseText"), QStringLiteral("Off")),
         std::make_shared<StringPropertyEntry>(QStringLiteral("trueText"), QStringLiteral("On")),
         std::make_shared<PropertyEntry<ValueCallback>>(QStringLiteral("onChanged")),
         std::make_shared<BooleanDisplayTypePropertyEntry>(kBooleanDisplayType),
         std::make_shared<BooleanPropertyEntry>(kBooleanTriState, false),
         std::make_shared<StringPropertyEntry>(QStringLiteral("unselectedText"),
                                               QStringLiteral("[unselected]")),
         std::make_shared<BooleanPropertyEntry>(QStringLiteral("addLabel"), false),
         std::make_shared<BooleanPropertyEntry>(QStringLiteral("needsFormField"), false),
         std::make_shared<BooleanPropertyEntry>(QStringLiteral("showClearIcon"), false)});
}

PropertyMap BooleanPropertyFactory::postProcess(PropertyMap map) const {
    // The base goes first, so the changes below have the last word.
    map = InputQuestionPropertyFactory::postProcess(std::move(map));
    const bool triState = PropertyMapReader::optional<bool>(map, kBooleanTriState).value_or(false);
    std::optional<BooleanDisplayType> displayType =
        PropertyMapReader::optional<BooleanDisplayType>(map, kBooleanDisplayType);
    if (!displayType) {
        displayType = triState ? BooleanDisplayType::checkboxOnly : BooleanDisplayType::switchOnly;
        map[kBooleanDisplayType] = *displayType;
    }
    // With triState true, an explicit switchTile stores false here, while a missing displayType
    // has just become checkboxOnly and keeps true.
    map[kBooleanTriState] = triState && !isSwitchDisplay(*displayType);
    if (PropertyMapReader::optional<bool>(map, QStringLiteral("requiredIf")).value_or(false)) {
        // Replaces whatever mode the map held, even one given explicitly.
        map[QStringLiteral("autovalidateMode")] = AutovalidateMode::onUserInteraction;
    }
    return map;
}

std::shared_ptr<const DynamicProperty> BooleanPropertyFactory::produceModel(
    const ValueMap& args) const {
    return std::make_shared<const BooleanProperty>(fromDynamic(args), args);
}

}  // namespace quillmere
