#pragma once

#include "quillmere/src/element_widgets/question/question_widget_state.h"

namespace quillmere {

// The base kind "question" itself: a text value and the no-UI panel.
class QuestionWidget final : public QuestionWidgetState<QString> {
    Q_OBJECT

public:
    using QuestionWidgetState::QuestionWidgetState;

protected:
    QWidget* buildQuestion(QWidget* current) override;
};

}  // namespace quillmere
