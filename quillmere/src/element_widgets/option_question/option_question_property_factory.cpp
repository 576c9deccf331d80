/*
 * Declares the properties a choice question adds to the input question's set, with their defaults,
 * and turns raw arguments into a typed model.
 */
#include "quillmere/src/element_widgets/option_question/option_question_property_factory.h"

#include "quillmere/src/element_widgets/option_question/option_question_property.h"
#include "quillmere/src/models/property_entries/boolean_property_entry.h"
#include "quillmere/src/models/property_entries/option_display_type_property_entry.h"

namespace quillmere {

OptionQuestionPropertyFactory::OptionQuestionPropertyFactory()
    : InputQuestionPropertyFactory(false) {
    // The keys displayType and options must match the ones the OptionQuestionProperty constructor
    // reads.
    append({std::make_shared<OptionDisplayTypePropertyEntry>(
                QStringLiteral("displayType"), OptionDisplayType::horizontalradiobuttons),
            std::make_shared<OptionItemsPropertyEntry>(QStringLiteral("options"), OptionItems()),
            std::make_shared<BooleanPropertyEntry>(QStringLiteral("addLabel"), false),
            std::make_shared<BooleanPropertyEntry>(QStringLiteral("needsFormField"), false),
            std::make_shared<BooleanPropertyEntry>(QStringLiteral("showClearIcon"), false)});
}

// The arguments go in twice: converted by fromDynamic for the typed reads, and raw for the base
// class.
std::shared_ptr<const DynamicProperty> OptionQuestionPropertyFactory::produceModel(
    const ValueMap& args) const {
    return std::make_shared<const OptionQuestionProperty>(fromDynamic(args), args);
}

}  // namespace quillmere
