#pragma once

#include <functional>
#include <optional>

#include "quillmere/src/custom_widgets/option_choice_control.h"
#include "quillmere/src/models/option_selection_set.h"

namespace quillmere {

// A choice control of several options, chosen and unchosen by taps. It shows the matches of
// the form field's set; when some selections match no option, the control hands the matched
// set to the invalidation handler at a build, unless it has no options at all: then it keeps
// the value and shows that the list is empty.
class MultiOptionChoice : public OptionChoiceControl {
    Q_OBJECT

public:
    using SelectionChanged = std::function<void(const OptionSelectionSet&)>;
    using Invalidated = std::function<void(const OptionSelectionSet&)>;

    void setHandlers(SelectionChanged onSelectionChanged, Invalidated onInvalidated);
    void setValue(std::optional<OptionSelectionSet> value) { value_ = std::move(value); }

    OptionSelectionSet selectedOption(const std::optional<OptionSelectionSet>& value) const;
    const OptionSelectionSet& selection() const { return selection_; }
    bool isSelectedOption(const QString& value) const override;

protected:
    using OptionChoiceControl::OptionChoiceControl;

    void applyValidValue(bool signalChange) override;
    void onOptionTapped(const OptionItem& option) override;

private:
    std::optional<OptionSelectionSet> value_;
    OptionSelectionSet selection_;
    SelectionChanged onSelectionChanged_;
    Invalidated onInvalidated_;
};

}  // namespace quillmere
