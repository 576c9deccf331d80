/*
 * Shows the lines of the viewer state as a column of labels under a warning button. The state
 * reports changes through a callback that queues one rebuild(), while toggling and a new context
 * rebuild at once. Each rebuild refreshes the state and throws the old labels away; if the view is
 * to be shown, it makes new ones from the state's lines, even while they are collapsed.
 */
#include "quillmere/src/reusable_widgets/expression_evaluations_viewer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "quillmere/src/reusable_widgets/warning_icon_button.h"

namespace quillmere {

namespace {

using LineStyle = ExpressionEvaluationsViewerState::LineStyle;

void paintViewerLabel(QLabel& label, const TextStyle& style) {
    label.setFont(style.toFont(label.font()));
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, style.color.value_or(Qt::black));
    label.setPalette(palette);
}

}  // namespace

ExpressionEvaluationsViewer::ExpressionEvaluationsViewer(OvJsonWidgetRegistry& registry,
                                                         const ElementContext& context,
                                                         QWidget* parent)
    : QWidget(parent),
      context_(context),
      state_(registry,
             [self = QPointer<ExpressionEvaluationsViewer>(this)] {
                 // A callback that comes after the widget is gone finds the pointer null and does
                 // nothing.
                 if (self) {
                     self->scheduleRebuild();
                 }
             }),
      button_(new WarningIconButton(context.theme().colorScheme.error, this)),
      lines_(new QWidget(this)),
      linesLayout_(new QVBoxLayout(lines_)) {
    setObjectName(QStringLiteral("expressionEvaluationsViewer"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addWidget(button_);
    layout->addLayout(row);
    linesLayout_->setContentsMargins(0, 0, 0, 8);
    linesLayout_->setSpacing(4);
    layout->addWidget(lines_);
    connect(button_, &QAbstractButton::clicked, this, &ExpressionEvaluationsViewer::toggle);
    rebuild();
}

ExpressionEvaluationsViewer::~ExpressionEvaluationsViewer() = default;

void ExpressionEvaluationsViewer::setContext(const ElementContext& context) {
    context_ = context;
    button_->setColor(context_.theme().colorScheme.error);
    // Fonts and colours are set when a label is made, so a new theme needs new labels.
    rebuild();
}

std::vector<QLabel*> ExpressionEvaluationsViewer::lineLabels() const {
    // Children come in the order they were added, which is the layout's order because addLabel()
    // appends.
    const QList<QLabel*> labels =
        lines_->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    return {labels.begin(), labels.end()};
}

void ExpressionEvaluationsViewer::rebuild() {
    // Cleared before the work, so that a change reported during it queues another pass instead of
    // being dropped.
    rebuildPending_ = false;
    state_.refresh();
    clearLines();
    const bool shown = state_.showOnForm();
    setVisible(shown);
    updateGeometry();
    if (!shown) {
        return;
    }
    QString run;
    std::optional<LineStyle> runStyle;
    for (const ExpressionEvaluationsViewerState::Line& line : state_.lines()) {
        // Only body lines are joined; a heading or a note keeps a label of its own. Heading H,
        // body b, body c and note n give three labels: H, then b and c on two lines, then n.
        if (runStyle && *runStyle == line.style && line.style == LineStyle::body) {
            run += QLatin1Char('\n') + line.text;
            continue;
        }
        if (runStyle) {
            addLabel(run, *runStyle);
        }
        run = line.text;
        runStyle = line.style;
    }
    // The last run has no following line to close it; with no lines at all nothing is added.
    if (runStyle) {
        addLabel(run, *runStyle);
    }
    lines_->setVisible(state_.expanded());
}

QSize ExpressionEvaluationsViewer::sizeHint() const {
    // Asked relative to the parent, so the hint is right even before the form itself is on screen.
    return isVisibleTo(parentWidget()) ? QWidget::sizeHint() : QSize(0, 0);
}

QSize ExpressionEvaluationsViewer::minimumSizeHint() const {
    return isVisibleTo(parentWidget()) ? QWidget::minimumSizeHint() : QSize(0, 0);
}

void ExpressionEvaluationsViewer::scheduleRebuild() {
    if (rebuildPending_) {
        return;
    }
    rebuildPending_ = true;
    // With this as the context, Qt drops the queued call if the widget is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A direct rebuild in between has drawn it already.
            if (rebuildPending_) {
                rebuild();
            }
        },
        Qt::QueuedConnection);
}

void ExpressionEvaluationsViewer::toggle() {
    state_.toggleExpanded();
    rebuild();
}

void ExpressionEvaluationsViewer::clearLines() {
    for (QLabel* label : lineLabels()) {
        // Deleted at once, not later, so that the old labels are gone from the layout and from
        // lineLabels() before new ones are added.
        delete label;
    }
}

void ExpressionEvaluationsViewer::addLabel(const QString& text, LineStyle style) {
    auto* label = new QLabel(lines_);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setText(text);
    paintViewerLabel(*label, styleOf(style));
    linesLayout_->addWidget(label);
}

TextStyle ExpressionEvaluationsViewer::styleOf(LineStyle style) const {
    const EngineTheme::TextTheme& text = context_.theme().textTheme;
    switch (style) {
        case LineStyle::heading:
            return text.headlineMedium;
        case LineStyle::note:
            return text.bodySmall;
        case LineStyle::body:
            break;
    }
    return text.bodyMedium;
}

}  // namespace quillmere
