#pragma once

#include "quillmere/src/custom_widgets/option_form_field.h"
#include "quillmere/src/custom_widgets/single_option_choice.h"

namespace quillmere {

// The form field of one chosen option: radio rows for "verticalradiobuttons", choice chips for
// every other display type. A choice is the field's change (it validates when automatic), then
// the question's; a value the control drops leaves the field without a change notice.
class SingleSelectOptionFormField final : public OptionFormField<OptionSelection> {
public:
    using Changed = std::function<void(const std::optional<OptionSelection>&)>;

    SingleSelectOptionFormField(RegistryField field, FormContainer* container, QWidget* parent);

    void setHandlers(Changed onChanged, std::function<void()> onInvalidated);
    SingleOptionChoice* choice() const { return static_cast<SingleOptionChoice*>(control()); }

protected:
    OptionChoiceControl* controlFor(OptionDisplayType displayType,
                                    OptionChoiceControl* current) override;
    void prepareControl(OptionChoiceControl& control) override;

private:
    void onSelectionChangedHandler(const std::optional<OptionSelection>& selection);
    void onInvalidatedHandler();

    Changed onChanged_;
    std::function<void()> onInvalidated_;
};

}  // namespace quillmere
