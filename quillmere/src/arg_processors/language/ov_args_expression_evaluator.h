#pragma once

#include "quillmere/src/arg_processors/language/parsed_expression.h"
#include "quillmere/src/arg_processors/processed_arg.h"

namespace quillmere {

class OvJsonWidgetRegistry;

// Evaluates one parsed expression against a form's registry: names are the registry's
// functions, else value-store entries (collected as listen variables when asked to), and "no
// value" is a value of its own with the rules of each operator. Throws EvaluationError for data
// that cannot be read, for misuse, and beyond ExpressionLimits::kMaxDepth levels, counted over
// evaluations nested through functions as well.
class OvArgsExpressionEvaluator {
public:
    OvArgsExpressionEvaluator(OvJsonWidgetRegistry& registry, bool collect);

    Value evaluate(const ParsedExpression& expression);
    // Levels of evaluation in progress on this thread.
    static int depth();
    // The names read, when collecting.
    const ListenVariables& listenVariables() const { return listenVariables_; }

private:
    Value eval(int position);
    Value evalVariable(const QString& name);
    Value evalMemberExpression(const ExpressionNode& node);
    Value evalIndexExpression(const ExpressionNode& node);
    Value evalCallExpression(const ExpressionNode& node);
    Value evalPrefixExpression(const ExpressionNode& node);
    Value evalBinaryExpression(const ExpressionNode& node);
    Value applyBinary(const ExpressionNode& node, const Value& left);
    Value evalConditional(const ExpressionNode& node);
    Value evalList(const ExpressionNode& node);
    Value evalMap(const ExpressionNode& node);
    // The name's function, else its value-store entry.
    Value updateContextIfNeeded(const QString& name);

    OvJsonWidgetRegistry& registry_;
    bool collect_;
    ListenVariables listenVariables_;
    const ParsedExpression* expression_ = nullptr;
};

}  // namespace quillmere
