/*
 * Adds the video question's own argument entries to those of the input question and turns an
 * argument map into its property model.
 */
#include "quillmere/src/element_widgets/video_question/video_question_property_factory.h"

#include "quillmere/src/element_widgets/video_question/video_question_property.h"
#include "quillmere/src/models/property_entries/boolean_property_entry.h"

namespace quillmere {

VideoQuestionPropertyFactory::VideoQuestionPropertyFactory() {
    append({std::make_shared<PropertyEntry<ValueCallback>>(QStringLiteral("onChanged")),
            std::make_shared<BooleanPropertyEntry>(QStringLiteral("addLabel"), false),
            std::make_shared<BooleanPropertyEntry>(QStringLiteral("needsFormField"), false)});
}

std::shared_ptr<const DynamicProperty> VideoQuestionPropertyFactory::produceModel(
    const ValueMap& args) const {
    // The constructor takes the arguments twice: as the property map fromDynamic makes of them,
    // and raw.
    return std::make_shared<const VideoQuestionProperty>(fromDynamic(args), args);
}

}  // namespace quillmere
