/*
 * Supplies the shared text field state with this question's length limit, rows, callback and
 * spacing, all taken from its model.
 */
#include "quillmere/src/element_widgets/text_question/text_question_widget.h"

#include "quillmere/src/element_widgets/text_question/text_question_property.h"

namespace quillmere {

std::optional<int> TextQuestionWidget::maxLength() {
    return textModel().enforcedMaxLength();
}

int TextQuestionWidget::shownRows() {
    return textModel().shownRows();
}

std::function<void(const QString&)> TextQuestionWidget::onChangedCallback() {
    // Without a callback this gives an empty std::function, which must be tested before use:
    // calling it throws std::bad_function_call.
    return textModel().onChanged().value_or(nullptr);
}

int TextQuestionWidget::upperSpacing() {
    const int upper = TextFieldQuestionState::upperSpacing();
    if (!maxLength()) {
        return upper;
    }
    // The counter's offset is taken from the space above when there is enough of it.
    constexpr int kOffset = CountedField::kFieldOffset;
    // With an offset of 8, a space of 20 becomes 12 and 8 becomes 0, while 5 is too small to
    // reduce and becomes 8.
    return upper >= kOffset ? upper - kOffset : kOffset;
}

const TextQuestionProperty& TextQuestionWidget::textModel() {
    return model<TextQuestionProperty>();
}

}  // namespace quillmere
