#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "quillmere/src/arg_processors/evaluation_exception_set.h"
#include "quillmere/src/core/string_set.h"
#include "quillmere/src/registry/value_listener.h"

namespace quillmere {

// What the developer view over a form's evaluation records shows: nothing unless the form was
// opened by a development build and something is recorded; else a warning button that expands
// into the null evaluations and the exceptions. The view draws the lines.
class ExpressionEvaluationsViewerState {
public:
    enum class LineStyle { heading, note, body };
    struct Line {
        QString text;
        LineStyle style;

        bool operator==(const Line&) const = default;
    };

    // Starts listening to both records; the callback is told (to rebuild) on each change.
    ExpressionEvaluationsViewerState(OvJsonWidgetRegistry& registry,
                                     std::function<void()> changed = {});
    ~ExpressionEvaluationsViewerState();
    ExpressionEvaluationsViewerState(const ExpressionEvaluationsViewerState&) = delete;
    ExpressionEvaluationsViewerState& operator=(const ExpressionEvaluationsViewerState&) = delete;

    // Reads both records again, as every build does.
    void refresh();
    bool showOnForm() const;
    bool hasEvaluations() const;
    bool expanded() const { return expanded_; }
    void toggleExpanded();
    // The expanded content; empty while collapsed.
    std::vector<Line> lines() const;

    const StringSet& nullEvaluations() const { return nullEvaluations_; }
    const EvaluationExceptionSet& exceptions() const { return exceptions_; }

private:
    OvJsonWidgetRegistry& registry_;
    std::function<void()> changed_;
    ValueListener<StringSet> nullListener_;
    ValueListener<EvaluationExceptionSet> exceptionListener_;
    StringSet nullEvaluations_;
    EvaluationExceptionSet exceptions_;
    bool expanded_ = false;
};

}  // namespace quillmere
