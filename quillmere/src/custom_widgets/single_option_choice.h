#pragma once

#include <functional>
#include <optional>

#include "quillmere/src/custom_widgets/option_choice_control.h"
#include "quillmere/src/models/option_selection.h"

namespace quillmere {

// A choice control of one option. It shows the match of the form field's value; a value that
// matches no option is dropped (the invalidation handler) when the control checks it at a
// build, unless the control has no options at all: then it keeps the value and shows that the
// list is empty.
class SingleOptionChoice : public OptionChoiceControl {
    Q_OBJECT

public:
    using SelectionChanged = std::function<void(const std::optional<OptionSelection>&)>;
    using Invalidated = std::function<void()>;

    void setHandlers(SelectionChanged onSelectionChanged, Invalidated onInvalidated);
    // The form field's value, matched at the next build.
    void setValue(std::optional<OptionSelection> value) { value_ = std::move(value); }

    std::optional<OptionSelection> selectedOption(
        const std::optional<OptionSelection>& value) const;
    const std::optional<OptionSelection>& selection() const { return selection_; }
    std::optional<QString> selectedValue() const;

protected:
    using OptionChoiceControl::OptionChoiceControl;

    bool isSelectedOption(const QString& value) const override;
    void applyValidValue(bool signalChange) override;
    // The new choice shown, then told to the form field.
    void choose(std::optional<OptionSelection> selection);

private:
    std::optional<OptionSelection> value_;
    std::optional<OptionSelection> selection_;
    SelectionChanged onSelectionChanged_;
    Invalidated onInvalidated_;
};

}  // namespace quillmere
