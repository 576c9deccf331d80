#pragma once

#include <QWidget>
#include <memory>

#include "quillmere/src/arg_processors/expression_evaluations_viewer_state.h"
#include "quillmere/src/element_widgets/element_context.h"

class QLabel;
class QVBoxLayout;

namespace quillmere {

class WarningIconButton;

// The developer view over a form's expression records: nothing (no size) unless the form was
// opened in dev mode and something is recorded; else a warning button at the end of the line
// that toggles the null evaluations and the exceptions below it. Lines of one style that follow
// each other share a label, so thousands of records stay cheap; all texts are plain text.
class ExpressionEvaluationsViewer final : public QWidget {
    Q_OBJECT

public:
    ExpressionEvaluationsViewer(OvJsonWidgetRegistry& registry, const ElementContext& context,
                                QWidget* parent = nullptr);
    ~ExpressionEvaluationsViewer() override;

    void setContext(const ElementContext& context);
    const ExpressionEvaluationsViewerState& state() const { return state_; }
    WarningIconButton* button() const { return button_; }
    // The shown labels in order, with the texts of their lines.
    std::vector<QLabel*> lineLabels() const;
    void rebuild();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    // Records arrive one change at a time; they are drawn once per event-loop turn.
    void scheduleRebuild();
    void toggle();
    void clearLines();
    void addLabel(const QString& text, ExpressionEvaluationsViewerState::LineStyle style);
    TextStyle styleOf(ExpressionEvaluationsViewerState::LineStyle style) const;

    ElementContext context_;
    ExpressionEvaluationsViewerState state_;
    WarningIconButton* button_;
    QWidget* lines_;
    QVBoxLayout* linesLayout_;
    bool rebuildPending_ = false;
};

}  // namespace quillmere
