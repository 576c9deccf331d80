#pragma once

#include "quillmere/src/element_widgets/input_question/input_question_property_factory.h"

namespace quillmere {

// Adds plotPoint, plotLine and plotPolygon (each notAvailable unless the definition names an
// option exactly) and onChanged (none); addLabel, needsFormField and showClearIcon default to
// false.
class MapQuestionPropertyFactory final : public InputQuestionPropertyFactory {
public:
    MapQuestionPropertyFactory();

    std::shared_ptr<const DynamicProperty> produceModel(const ValueMap& args) const override;
};

}  // namespace quillmere
