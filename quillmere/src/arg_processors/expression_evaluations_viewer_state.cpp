/*
 * Keeps local copies of a form's two evaluation records, the null results and the exceptions, and
 * turns them into lines for display. The copies are filled once at construction, then replaced
 * whenever a listener reports a change, after which the owner's callback runs. What is shown
 * depends on the app mode, on the copies being non-empty and on the expanded flag.
 */
#include "quillmere/src/arg_processors/expression_evaluations_viewer_state.h"

#include "quillmere/src/constants/engine_keys.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"

namespace quillmere {

ExpressionEvaluationsViewerState::ExpressionEvaluationsViewerState(OvJsonWidgetRegistry& registry,
                                                                   std::function<void()> changed)
    : registry_(registry),
      changed_(std::move(changed)),
      nullListener_(RegistryField(EngineKeys::evaluatedToNull, registry)),
      exceptionListener_(RegistryField(EngineKeys::evaluationException, registry)) {
    refresh();
    // The callbacks capture this object, which is why it cannot be copied and why the destructor
    // has to stop both listeners.
    nullListener_.listenFor([this](const ValueChangeEvent& event) {
        // The copy is replaced before the callback runs, so a rebuild started there already sees
        // the new records. A missing value becomes an empty set.
        nullEvaluations_ = nullListener_.checkNullValue(event.value).value_or(StringSet());
        if (changed_) {
            changed_();
        }
    });
    exceptionListener_.listenFor([this](const ValueChangeEvent& event) {
        exceptions_ =
            exceptionListener_.checkNullValue(event.value).value_or(EvaluationExceptionSet());
        if (changed_) {
            changed_();
        }
    });
}

ExpressionEvaluationsViewerState::~ExpressionEvaluationsViewerState() {
    nullListener_.unlisten();
    exceptionListener_.unlisten();
}

// Does not run the callback, so it can be called during a build without asking for another one.
void ExpressionEvaluationsViewerState::refresh() {
    nullEvaluations_ = nullListener_.getValue().value_or(StringSet());
    exceptions_ = exceptionListener_.getValue().value_or(EvaluationExceptionSet());
}

// A form opened without an app mode is no development form.
bool ExpressionEvaluationsViewerState::showOnForm() const {
    try {
        return registry_.appMode() == AppMode::dev && hasEvaluations();
    } catch (const std::exception&) {
        return false;
    }
}

bool ExpressionEvaluationsViewerState::hasEvaluations() const {
    return !nullEvaluations_.isEmpty() || !exceptions_.isEmpty();
}

// The flag flips whether or not anything is showing, and it is kept when the records empty, so
// later records appear already expanded.
void ExpressionEvaluationsViewerState::toggleExpanded() {
    expanded_ = !expanded_;
    if (changed_) {
        changed_();
    }
}

std::vector<ExpressionEvaluationsViewerState::Line> ExpressionEvaluationsViewerState::lines()
    const {
    std::vector<Line> content;
    if (!expanded_ || !showOnForm()) {
        return content;
    }
    const QString arrow = QStringLiteral("-> ");
    // This heading and its note appear even when only exceptions were recorded; the exceptions
    // heading needs at least one record.
    content.push_back({QStringLiteral("Null Evaluations"), LineStyle::heading});
    content.push_back(
        {QStringLiteral("(Some of these may be expression failures)"), LineStyle::note});
    for (const QString& expression : nullEvaluations_) {
        content.push_back({arrow + expression, LineStyle::body});
    }
    if (!exceptions_.isEmpty()) {
        content.push_back({QStringLiteral("Evaluation Exceptions"), LineStyle::heading});
        for (const EvaluationException& record : exceptions_) {
            content.push_back({arrow + record.expression, LineStyle::body});
            // The failure text follows its expression without an arrow, which marks the two lines
            // as one record.
            content.push_back({record.exception, LineStyle::body});
        }
    }
    return content;
}

}  // namespace quillmere
