#pragma once

#include "quillmere/src/element_widgets/input_question/text_field_question_state.h"

namespace quillmere {

class TextQuestionProperty;

// "text_question": its answer is the typed text. maxLength limits typing and pasting and shows
// the counter; rows other than 1 give a field of several lines (0: it grows without limit).
// With a counter the field lies 8 lower, and the space above the block is upperPadding less 8
// when upperPadding is 8 or more, else 8.
class TextQuestionWidget final : public TextFieldQuestionState<QString> {
    Q_OBJECT

public:
    using TextFieldQuestionState::TextFieldQuestionState;

protected:
    std::optional<int> maxLength() override;
    int shownRows() override;
    std::function<void(const QString&)> onChangedCallback() override;
    int upperSpacing() override;

private:
    const TextQuestionProperty& textModel();
};

}  // namespace quillmere
