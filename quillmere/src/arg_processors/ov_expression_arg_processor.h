#pragma once

#include "quillmere/src/arg_processors/i_arg_processor.h"

namespace quillmere {

// A text that is wholly "${ expression }": the expression is translated, parsed and evaluated
// against the registry. Its failures are recorded under "~#evaluationException" and its empty
// results under "~#evaluatedToNull"; none of them leaves the processor. A text that does not
// parse stays as it is; one longer than ExpressionLimits::kMaxExpressionLength is not read and
// fails.
class OvExpressionArgProcessor final : public IArgProcessor {
public:
    // Without recording, the key processor of the platform: no translation, no records.
    explicit OvExpressionArgProcessor(bool engineRules = true) : engineRules_(engineRules) {}

    bool support(const Value& value) const override;
    ProcessedArg process(OvJsonWidgetRegistry& registry, const Value& value,
                         const std::optional<ListenVariables>& listenVariables) const override;

    // Element ids with hyphens (w-12w) and repeater paths (rep[1].field) are no names of the
    // language: each becomes a call of OPTIONVALUE with the id quoted, unless it already stands
    // right after a quote.
    static QString translateExpression(const QString& text);
    static void addException(const QString& expression, const QString& failure,
                             OvJsonWidgetRegistry& registry);
    // Records the expression when its value is none.
    static void addEvaluatedToNull(const QString& expression, const Value& value,
                                   OvJsonWidgetRegistry& registry);
    // The expression between "${" and "}" without the blanks around it; none when the text is
    // not an expression argument.
    static std::optional<QString> expressionOf(const Value& value);

private:
    bool engineRules_;
};

}  // namespace quillmere
