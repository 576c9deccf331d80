/*
 * Keeps the value given by the form field beside the selection, the part of it that matches the
 * present options. Applying the value recomputes the selection, while a tap edits the selection
 * and copies it back to the value.
 */
#include "quillmere/src/custom_widgets/multi_option_choice.h"

#include "quillmere/src/custom_widgets/option_matching.h"

namespace quillmere {

void MultiOptionChoice::setHandlers(SelectionChanged onSelectionChanged,
                                    Invalidated onInvalidated) {
    onSelectionChanged_ = std::move(onSelectionChanged);
    onInvalidated_ = std::move(onInvalidated);
}

OptionSelectionSet MultiOptionChoice::selectedOption(
    const std::optional<OptionSelectionSet>& value) const {
    if (!value) {
        return {};
    }
    return OptionMatching::matchAll(inputs().options, *value, inputs().caption);
}

bool MultiOptionChoice::isSelectedOption(const QString& value) const {
    return std::ranges::any_of(
        selection_, [&value](const OptionSelection& chosen) { return chosen.value() == value; });
}

void MultiOptionChoice::applyValidValue(bool signalChange) {
    const qsizetype count = value_ ? value_->size() : 0;
    // Matching can drop entries, so the sizes tell whether all fitted: three values with one
    // unknown give 2 against 3.
    selection_ = selectedOption(value_);
    // An empty list is taken for a definition still loading or in error, not for answers that
    // no longer fit: the value stays.
    if (selection_.size() != count && signalChange && !emptyList() && onInvalidated_) {
        // Narrowed before the handler runs, so another pass over the same options finds equal
        // sizes and stays quiet.
        value_ = selection_;
        onInvalidated_(selection_);
    }
}

void MultiOptionChoice::onOptionTapped(const OptionItem& option) {
    OptionSelectionSet next =
        isSelectedOption(option.value())
            ? OptionMatching::without(selection_, option.value())
            : OptionMatching::with(
                selection_, OptionSelection(option.value(), option.text(), inputs().caption));
    // The next set grows from the matched selection, so a tap also drops values that matched no
    // option.
    selection_ = next;
    value_ = next;
    showTappedChoice();
    if (onSelectionChanged_) {
        onSelectionChanged_(selection_);
    }
}

}  // namespace quillmere
