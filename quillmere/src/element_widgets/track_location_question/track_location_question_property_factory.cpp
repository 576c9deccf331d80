/*
 * Makes the location question's property: fromDynamic turns the raw args into the property map,
 * and the property receives both.
 */
#include "quillmere/src/element_widgets/track_location_question/track_location_question_property_factory.h"

#include "quillmere/src/element_widgets/track_location_question/track_location_question_property.h"

namespace quillmere {

std::shared_ptr<const DynamicProperty> TrackLocationQuestionPropertyFactory::produceModel(
    const ValueMap& args) const {
    return std::make_shared<const TrackLocationQuestionProperty>(fromDynamic(args), args);
}

}  // namespace quillmere
