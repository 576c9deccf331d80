/*
 * Keeps the form field's value and the option it matched as separate states. applyValidValue
 * derives the selection from the value, while choose sets both from a tap before it tells the
 * handler.
 */
#include "quillmere/src/custom_widgets/single_option_choice.h"

#include "quillmere/src/custom_widgets/option_matching.h"

namespace quillmere {

void SingleOptionChoice::setHandlers(SelectionChanged onSelectionChanged,
                                     Invalidated onInvalidated) {
    onSelectionChanged_ = std::move(onSelectionChanged);
    onInvalidated_ = std::move(onInvalidated);
}

std::optional<OptionSelection> SingleOptionChoice::selectedOption(
    const std::optional<OptionSelection>& value) const {
    return OptionMatching::match(inputs().options, value, inputs().caption);
}

std::optional<QString> SingleOptionChoice::selectedValue() const {
    return selection_ ? std::optional<QString>(selection_->value()) : std::nullopt;
}

bool SingleOptionChoice::isSelectedOption(const QString& value) const {
    return selection_ && selection_->value() == value;
}

// With signalChange false, a value that matches nothing is not shown but stays in value_ for a
// later check.
void SingleOptionChoice::applyValidValue(bool signalChange) {
    selection_ = selectedOption(value_);
    // An empty list is taken for a definition still loading or in error, not for an answer
    // that no longer fits: the value stays.
    if (!selection_ && value_ && signalChange && !emptyList() && onInvalidated_) {
        // Cleared before the call, so a further check does not report the same loss again.
        value_.reset();
        onInvalidated_();
    }
}

void SingleOptionChoice::choose(std::optional<OptionSelection> selection) {
    // Copied first, because the next line moves the argument away.
    selection_ = selection;
    value_ = std::move(selection);
    showTappedChoice();
    if (onSelectionChanged_) {
        onSelectionChanged_(selection_);
    }
}

}  // namespace quillmere
