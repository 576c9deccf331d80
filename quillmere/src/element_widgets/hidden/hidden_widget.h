#pragma once

#include "quillmere/src/element_widgets/question/question_widget_state.h"

namespace quillmere {

// "hidden": shows nothing and takes no room. At every build it takes its initial value again
// (a calculated value always wins, else a stored answer stays, else the default) and writes it
// under its key, so a calculation follows the values it listens to.
class HiddenWidget final : public QuestionWidgetState<Value> {
    Q_OBJECT

public:
    using QuestionWidgetState::QuestionWidgetState;

protected:
    QWidget* buildQuestion(QWidget* current) override;
};

}  // namespace quillmere
