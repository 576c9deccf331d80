#pragma once

#include "quillmere/src/element_widgets/input_question/input_question_property.h"
#include "quillmere/src/enums/option_display_type.h"
#include "quillmere/src/models/property_entries/option_items_property_entry.h"

namespace quillmere {

// A choice among the options a definition lists: one option, or several for the display types
// of a multiple choice.
class OptionQuestionProperty final : public InputQuestionProperty {
public:
    OptionQuestionProperty(const PropertyMap& map, ValueMap args);

    QString typeName() const override;
    ValueMap toJson() const override;

    OptionDisplayType displayType() const { return displayType_; }
    // In definition order; empty when the definition gives none.
    const OptionItems& options() const { return options_; }
    bool isMultipleChoice() const { return isMultipleChoice(displayType_); }

    static bool isMultipleChoice(OptionDisplayType displayType);

private:
    OptionDisplayType displayType_;
    OptionItems options_;
};

}  // namespace quillmere
