#pragma once

#include "quillmere/src/element_widgets/input_question/input_question_property_factory.h"

namespace quillmere {

// Adds minTime and maxTime (none), timeEntryMode (dial), timeFormat ("jm"), addLabel and
// needsFormField (false).
class TimePropertyFactory final : public InputQuestionPropertyFactory {
public:
    TimePropertyFactory();

    std::shared_ptr<const DynamicProperty> produceModel(const ValueMap& args) const override;
};

}  // namespace quillmere
