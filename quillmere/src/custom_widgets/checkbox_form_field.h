#pragma once

#include <functional>
#include <optional>

#include "quillmere/src/custom_widgets/input_decoration.h"
#include "quillmere/src/form_widgets/registry_form_field.h"

namespace quillmere {

class BooleanCheckBox;
class TappableInputFrame;
struct EngineTheme;

// A form field of an optional boolean shown as a check box at the start of an input frame.
// The box has three states with triState or while the value is none (so no answer shows the
// indeterminate mark); a tap on the frame gives the opposite of the value (none counts as
// false). A change takes the focus, is the field's change (it validates when automatic), then
// the change handler's. Disabled, it takes no taps.
class CheckboxFormField final : public RegistryFormField<bool> {
public:
    struct Inputs {
        AutovalidateMode autovalidateMode = AutovalidateMode::disabled;
        std::optional<InputDecoration> decoration;
        bool enabled = true;
        std::optional<bool> value;
        std::function<void(const std::optional<bool>&)> onChanged;
        bool triState = false;
        ValueCheck validator;
    };

    CheckboxFormField(RegistryField field, FormContainer* container, QWidget* parent);

    // Every build of the question.
    void configure(Inputs inputs, const EngineTheme& theme);

    BooleanCheckBox* checkBox() const { return box_; }
    TappableInputFrame* frame() const { return frame_; }

private:
    void decorate();
    void change(std::optional<bool> value);

    BooleanCheckBox* box_;
    TappableInputFrame* frame_;
    Inputs inputs_;
    const EngineTheme* theme_ = nullptr;
};

}  // namespace quillmere
