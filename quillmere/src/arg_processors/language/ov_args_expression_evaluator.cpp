/*
 * Computes the value of a ParsedExpression by walking its nodes. eval picks a method by node kind,
 * and these call eval again for the operands they need. Names go through updateContextIfNeeded,
 * which prefers a function over a registry value and, when collect_ is set, notes the names read
 * in listenVariables_. Null is an ordinary value here, and many operators give it a meaning of
 * their own instead of failing. Bad indexes and calls throw EvaluationError, and too deep a
 * nesting throws EvaluationDepthExceeded.
 */
#include "quillmere/src/arg_processors/language/ov_args_expression_evaluator.h"

#include <vector>

#include "quillmere/src/arg_processors/language/evaluation_error.h"
#include "quillmere/src/arg_processors/language/expression_arithmetic.h"
#include "quillmere/src/arg_processors/language/expression_limits.h"
#include "quillmere/src/arg_processors/language/expression_values.h"
#include "quillmere/src/arg_processors/language/member_access.h"
#include "quillmere/src/functions/callable_value.h"
#include "quillmere/src/functions/function_value.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"

namespace quillmere {

namespace {

// Levels of evaluation in progress on this thread, across the evaluators that functions start
// for expressions of their own (a filter of REPEATERFILTER can name itself through an answer).
thread_local int evaluationDepth = 0;

class EvaluationDepthGuard {
public:
    EvaluationDepthGuard() {
        if (++evaluationDepth > ExpressionLimits::kMaxDepth) {
            // A constructor that throws gets no destructor call, so the level must be given back
            // here. The counter belongs to the thread and would otherwise stay too high for later
            // evaluations on it.
            --evaluationDepth;
            throw EvaluationDepthExceeded();
        }
    }
    ~EvaluationDepthGuard() { --evaluationDepth; }
    EvaluationDepthGuard(const EvaluationDepthGuard&) = delete;
    EvaluationDepthGuard& operator=(const EvaluationDepthGuard&) = delete;
};

// The number test comes first because toReal requires a number; a text "0" is therefore not zero.
bool isZero(const Value& value) {
    return ExpressionValues::isNumber(value) && ExpressionValues::toReal(value) == 0.0;
}

}  // namespace

OvArgsExpressionEvaluator::OvArgsExpressionEvaluator(OvJsonWidgetRegistry& registry, bool collect)
    : registry_(registry), collect_(collect) {
}

// Gives the level of the whole thread, not of one evaluator.
int OvArgsExpressionEvaluator::depth() {
    return evaluationDepth;
}

Value OvArgsExpressionEvaluator::evaluate(const ParsedExpression& expression) {
    // Kept as a pointer, so the expression must live until this call returns. A nested evaluate on
    // the same object would replace it while the outer walk still needs it.
    expression_ = &expression;
    return eval(expression.root());
}

Value OvArgsExpressionEvaluator::eval(int position) {
    // Each eval in progress takes one level and gives it back on return or on an exception.
    const EvaluationDepthGuard guard;
    const ExpressionNode& node = expression_->node(position);
    switch (node.kind) {
        case ExpressionNode::Kind::literal:
            return node.literal;
        case ExpressionNode::Kind::name:
            return evalVariable(node.text);
        case ExpressionNode::Kind::thisValue:
            return {};
        case ExpressionNode::Kind::list:
            return evalList(node);
        case ExpressionNode::Kind::map:
            return evalMap(node);
        case ExpressionNode::Kind::member:
            return evalMemberExpression(node);
        case ExpressionNode::Kind::index:
            return evalIndexExpression(node);
        case ExpressionNode::Kind::call:
            return evalCallExpression(node);
        case ExpressionNode::Kind::prefix:
            return evalPrefixExpression(node);
        case ExpressionNode::Kind::binary:
            return evalBinaryExpression(node);
        case ExpressionNode::Kind::conditional:
            return evalConditional(node);
    }
    return {};
}

Value OvArgsExpressionEvaluator::evalVariable(const QString& name) {
    return updateContextIfNeeded(name);
}

Value OvArgsExpressionEvaluator::updateContextIfNeeded(const QString& name) {
    // A function hides a registry value of the same name, and its name is not collected.
    if (const EngineFunctionBody* function = registry_.function(name)) {
        return Value::of(FunctionValue(name, *function));
    }
    if (collect_) {
        // Noted before the value is read, so a name that has no value yet is collected as well.
        listenVariables_.insert(name);
    }
    return registry_.getValue(name);
}

// The whole access names an entry first, so a key that holds a point can be read.
Value OvArgsExpressionEvaluator::evalMemberExpression(const ExpressionNode& node) {
    const QString path = expression_->textOf(node.operands[0]) + QLatin1Char('.') + node.text;
    // For a.b.c the names tried are a.b.c, then a.b, then a, since evaluating the object comes
    // back here. With collect_ set, a path that is tried and gives null is noted too.
    if (Value named = updateContextIfNeeded(path); !named.isNull()) {
        return named;
    }
    const Value object = eval(node.operands[0]);
    // A member the value does not have gives null, not an error.
    return MemberAccess::read(object, node.text).value_or(Value());
}

Value OvArgsExpressionEvaluator::evalIndexExpression(const ExpressionNode& node) {
    const Value object = eval(node.operands[0]);
    // Returns before the index is evaluated, so names inside it are not collected and errors in it
    // do not arise.
    if (object.isNull()) {
        return {};
    }
    const Value index = eval(node.operands[1]);
    // Object and index must fit together; a list with a text index passes all three tests and ends
    // in the error at the bottom.
    if (const ValueList* list = object.asList(); list && index.asInteger()) {
        const qint64 at = *index.asInteger();
        // The index is signed, so negative ones are caught here. With three elements, 0 to 2 are
        // valid and 3 throws.
        if (at < 0 || at >= std::ssize(*list)) {
            throw EvaluationError(QStringLiteral("RangeError: index %1 out of range").arg(at));
        }
        return (*list)[at];
    }
    if (const ValueMap* map = object.asMap(); map && index.asText()) {
        return map->value(*index.asText());
    }
    // plainText leaves out revived values, which are not read character by character.
    if (const QString* text = ExpressionValues::plainText(object); text && index.asInteger()) {
        const qint64 at = *index.asInteger();
        if (at < 0 || at >= text->size()) {
            throw EvaluationError(QStringLiteral("RangeError: index %1 out of range").arg(at));
        }
        return QString(text->at(at));
    }
    throw EvaluationError(
        QStringLiteral("'%1' cannot be indexed by '%2'").arg(object.toText(), index.toText()));
}

// An unknown function gives none without its arguments being evaluated.
Value OvArgsExpressionEvaluator::evalCallExpression(const ExpressionNode& node) {
    const Value callee = eval(node.operands[0]);
    if (callee.isNull()) {
        return {};
    }
    ValueList arguments;
    // The callee is the first operand, so the size is at least 1 and the subtraction cannot wrap
    // around.
    arguments.reserve(node.operands.size() - 1);
    for (std::size_t at = 1; at < node.operands.size(); ++at) {
        // Arguments are evaluated from left to right before the callee's type is checked, so an
        // error in an argument comes ahead of "is not a function".
        arguments.push_back(eval(node.operands[at]));
    }
    if (const auto* function = callee.as<FunctionValue>()) {
        return function->call(arguments, registry_);
    }
    if (const auto* callable = callee.as<CallableValue>()) {
        return callable->call(arguments);
    }
    throw EvaluationError(QStringLiteral("'%1' is not a function").arg(callee.toText()));
}

Value OvArgsExpressionEvaluator::evalPrefixExpression(const ExpressionNode& node) {
    const Value operand = eval(node.operands[0]);
    if (node.text == QLatin1String("-")) {
        return ExpressionArithmetic::negate(operand);
    }
    if (node.text == QLatin1String("!")) {
        return ExpressionArithmetic::logicalNot(operand);
    }
    if (node.text == QLatin1String("~")) {
        return ExpressionArithmetic::invert(operand);
    }
    // What remains of the parser's prefix operators is +, which returns its operand unchanged,
    // whatever its kind.
    return operand;
}

// A chain that leans left, such as a sum of many answers, is walked along its left links
// instead of recursing into them, so its length is bounded only by the expression's length.
Value OvArgsExpressionEvaluator::evalBinaryExpression(const ExpressionNode& node) {
    // Holds the outermost node first. For a + b + c, parsed as (a + b) + c, it gets the outer sum
    // and then the inner one; a is evaluated, and the reverse walk applies + b and then + c.
    // Operators may differ along the chain, as in a * b + c.
    std::vector<const ExpressionNode*> chain{&node};
    for (;;) {
        const ExpressionNode& left = expression_->node(chain.back()->operands[0]);
        if (left.kind != ExpressionNode::Kind::binary) {
            break;
        }
        chain.push_back(&left);
    }
    Value value = eval(chain.back()->operands[0]);
    for (auto link = chain.rbegin(); link != chain.rend(); ++link) {
        value = applyBinary(**link, value);
    }
    return value;
}

Value OvArgsExpressionEvaluator::applyBinary(const ExpressionNode& node, const Value& left) {
    const QString& symbol = node.text;
    const auto right = [&] {
        return eval(node.operands[1]);
    };

    if (symbol == QLatin1String("&&")) {
        if (left.isNull()) {
            return false;
        }
        // Only a null on the left skips the right operand. A false left does not, and both sides
        // go through requireBoolean.
        const Value second = right();
        if (second.isNull()) {
            return false;
        }
        const bool first = ExpressionArithmetic::requireBoolean(left, symbol);
        const bool other = ExpressionArithmetic::requireBoolean(second, symbol);
        return first && other;
    }
    if (symbol == QLatin1String("==")) {
        // Null equals nothing, not even null. As != is also false when either side is null, the
        // two are not opposites there.
        if (left.isNull()) {
            return false;
        }
        const Value second = right();
        return !second.isNull() && ExpressionValues::equals(left, second);
    }
    if (symbol == QLatin1String("??")) {
        return left.isNull() ? right() : left;
    }

    // From here on the right operand is evaluated whatever the left one is, so its names are
    // collected and its errors surface.
    const Value second = right();
    // Yields the right side and stores nothing.
    if (symbol == QLatin1String("=")) {
        return second;
    }
    if (symbol == QLatin1String("||")) {
        // One null side gives the other side as it is, without the boolean check: null || 5 is 5.
        // Two nulls give null.
        if (left.isNull() || second.isNull()) {
            return left.isNull() ? second : left;
        }
        const bool first = ExpressionArithmetic::requireBoolean(left, symbol);
        const bool other = ExpressionArithmetic::requireBoolean(second, symbol);
        return first || other;
    }
    if (symbol == QLatin1String("!=")) {
        return !left.isNull() && !second.isNull() && !ExpressionValues::equals(left, second);
    }
    if (symbol == QLatin1String("<") || symbol == QLatin1String("<=")
        || symbol == QLatin1String(">") || symbol == QLatin1String(">=")) {
        // Tested before the number check, so null < 'a' is false and not an error. Two texts are
        // refused below, although compare could order them.
        if (left.isNull() || second.isNull()) {
            return false;
        }
        if (!ExpressionValues::isNumber(left) || !ExpressionValues::isNumber(second)) {
            throw EvaluationError(
                QStringLiteral("The operator '%1' needs two numbers").arg(symbol));
        }
        const int order = ExpressionValues::compare(left, second);
        if (symbol == QLatin1String("<")) {
            return order < 0;
        }
        if (symbol == QLatin1String("<=")) {
            return order <= 0;
        }
        return symbol == QLatin1String(">") ? order > 0 : order >= 0;
    }
    if (symbol == QLatin1String("+")) {
        // Null counts as absent: null + 5 is 5, and two nulls give null.
        if (left.isNull() || second.isNull()) {
            return left.isNull() ? second : left;
        }
        return ExpressionArithmetic::add(left, second);
    }
    if (symbol == QLatin1String("-")) {
        // Testing the right side first makes null - null give null. Otherwise 5 - null is 5 and
        // null - 5 is -5.
        if (second.isNull()) {
            return left;
        }
        return left.isNull() ? ExpressionArithmetic::negate(second)
                             : ExpressionArithmetic::subtract(left, second);
    }
    if (symbol == QLatin1String("*")) {
        if (left.isNull() || second.isNull()) {
            return qint64{0};
        }
        return ExpressionArithmetic::multiply(left, second);
    }
    if (symbol == QLatin1String("/")) {
        // Dividing by zero or by null gives the integer 0, so 7 / 0 is 0. The operators below have
        // no such rule here and pass both sides on as they are.
        if (left.isNull() || second.isNull() || isZero(second)) {
            return qint64{0};
        }
        return ExpressionArithmetic::divide(left, second);
    }
    if (symbol == QLatin1String("~/")) {
        return ExpressionArithmetic::truncatingDivide(left, second);
    }
    if (symbol == QLatin1String("%")) {
        return ExpressionArithmetic::remainder(left, second);
    }
    if (symbol == QLatin1String("<<") || symbol == QLatin1String(">>")) {
        return ExpressionArithmetic::shift(symbol, left, second);
    }
    // With the parser's table of operators, only &, ^ and | get this far, so a new operator needs
    // its own branch above.
    return ExpressionArithmetic::bitwise(symbol, left, second);
}

Value OvArgsExpressionEvaluator::evalConditional(const ExpressionNode& node) {
    // Uses isTrue, not requireBoolean, so 1 or "yes" selects the first branch. The branch not
    // chosen is not evaluated, and its names are not collected.
    const bool test = ExpressionValues::isTrue(eval(node.operands[0]));
    return eval(node.operands[test ? 1 : 2]);
}

Value OvArgsExpressionEvaluator::evalList(const ExpressionNode& node) {
    ValueList elements;
    elements.reserve(node.operands.size());
    for (int operand : node.operands) {
        elements.push_back(eval(operand));
    }
    return elements;
}

Value OvArgsExpressionEvaluator::evalMap(const ExpressionNode& node) {
    ValueMap entries;
    for (std::size_t at = 0; at + 1 < node.operands.size(); at += 2) {
        const Value key = eval(node.operands[at]);
        // Keys are stored as text because evalIndexExpression looks maps up by text. The key is
        // evaluated in its own statement, which fixes the order of key before value.
        entries.insert(key.toText(), eval(node.operands[at + 1]));
    }
    return entries;
}

}  // namespace quillmere
