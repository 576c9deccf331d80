/*
 * Holds the input settings taken from the property map; there are no setters, but the controller
 * is shared, so its text can change while the model stays the same.
 */
#pragma once

#include <memory>

#include "quillmere/src/custom_widgets/text_controller.h"
#include "quillmere/src/custom_widgets/text_input_formatter.h"
#include "quillmere/src/element_widgets/question/question_property.h"

namespace quillmere {

// Questions with an input control.
class InputQuestionProperty : public QuestionProperty {
public:
    InputQuestionProperty(const PropertyMap& map, ValueMap args);

    QString typeName() const override;
    ValueMap toJson() const override;

    bool showClearIcon() const { return showClearIcon_; }
    // Text fields always have one.
    const std::shared_ptr<TextController>& controller() const { return controller_; }
    const std::optional<TextInputFormatters>& inputFormatters() const { return inputFormatters_; }
    const std::optional<ValueMap>& decoration() const { return decoration_; }

private:
    bool showClearIcon_;
    // Null when the map has none; InputQuestionWidgetState then takes the initial value directly
    // and skips all controller work.
    std::shared_ptr<TextController> controller_;
    // Unset means the map had no list, which the widgets treat like an empty one.
    std::optional<TextInputFormatters> inputFormatters_;
    std::optional<ValueMap> decoration_;
};

}  // namespace quillmere
