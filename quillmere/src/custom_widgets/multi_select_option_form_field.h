#pragma once

#include "quillmere/src/custom_widgets/multi_option_choice.h"
#include "quillmere/src/custom_widgets/option_form_field.h"

namespace quillmere {

// The form field of a set of chosen options: check-box rows for "verticalcheckboxes", filter
// chips for every other display type. A change is the field's (it validates when automatic),
// then the question's; the set the control narrows becomes the field's without a notice.
class MultiSelectOptionFormField final : public OptionFormField<OptionSelectionSet> {
public:
    using Changed = std::function<void(const OptionSelectionSet&)>;

    MultiSelectOptionFormField(RegistryField field, FormContainer* container, QWidget* parent);

    void setHandlers(Changed onChanged, Changed onInvalidated);
    MultiOptionChoice* choice() const { return static_cast<MultiOptionChoice*>(control()); }

protected:
    OptionChoiceControl* controlFor(OptionDisplayType displayType,
                                    OptionChoiceControl* current) override;
    void prepareControl(OptionChoiceControl& control) override;

private:
    void onSelectionChangedHandler(const OptionSelectionSet& set);
    void onInvalidatedHandler(const OptionSelectionSet& set);

    Changed onChanged_;
    Changed onInvalidated_;
};

}  // namespace quillmere
