/*
 * Compiles style values and filters from JSON into a tree of nodes, then evaluates that tree
 * against a zoom and a feature. Expressions, stop functions and key-based filters all end up as
 * the same node kinds, so one evaluator serves them. Compiling checks argument counts and the
 * order of stops and throws on a violation, which the public entry points turn into nullopt and a
 * message. The evaluator indexes children without checking again, so the layout built by a compile
 * function and the one read by its evaluate function must change together. Evaluation reports no
 * errors: an input of the wrong kind gives null, false or a fallback.
 */
#include "mapview/style_expression.h"

#include <QHash>
#include <cmath>

#include "mapview/style_color.h"

namespace tarnwell::mapview {

using Json = StyleExpression::Json;

// A new operator needs an entry in operators(), a check of its argument count and a case in
// evaluateNode(). `literal` comes first and so has the value 0, which is also what a failed lookup
// in operators() returns.
enum class Op {
    literal,
    get,
    has,
    negation,
    equal,
    notEqual,
    less,
    lessOrEqual,
    greater,
    greaterOrEqual,
    all,
    any,
    in,
    match,
    choice,
    coalesce,
    toString,
    toNumber,
    zoom,
    interpolate,
    step,
    geometryType,
    featureId,
};

// match: input, then label (a literal holding one label or an array of them) and output pairs,
// then the fallback. interpolate: input, then stop (literal) and output pairs; `value` holds
// the curve's base (1 for linear). step: input, first output, then stop and output pairs.
struct StyleExpression::Node {
    Op op = Op::literal;
    Json value;
    std::vector<Node> children;
};

namespace {

using Node = StyleExpression::Node;

// Built on the first call and shared from then on. Filter words such as "none", "!in" and "!has"
// are absent because compileLegacyFilter() rewrites them into these operators.
const QHash<QString, Op>& operators() {
    static const QHash<QString, Op> kOperators{
        {QStringLiteral("literal"), Op::literal},
        {QStringLiteral("get"), Op::get},
        {QStringLiteral("has"), Op::has},
        {QStringLiteral("!"), Op::negation},
        {QStringLiteral("=="), Op::equal},
        {QStringLiteral("!="), Op::notEqual},
        {QStringLiteral("<"), Op::less},
        {QStringLiteral("<="), Op::lessOrEqual},
        {QStringLiteral(">"), Op::greater},
        {QStringLiteral(">="), Op::greaterOrEqual},
        {QStringLiteral("all"), Op::all},
        {QStringLiteral("any"), Op::any},
        {QStringLiteral("in"), Op::in},
        {QStringLiteral("match"), Op::match},
        {QStringLiteral("case"), Op::choice},
        {QStringLiteral("coalesce"), Op::coalesce},
        {QStringLiteral("to-string"), Op::toString},
        {QStringLiteral("to-number"), Op::toNumber},
        {QStringLiteral("zoom"), Op::zoom},
        {QStringLiteral("interpolate"), Op::interpolate},
        {QStringLiteral("step"), Op::step},
        {QStringLiteral("geometry-type"), Op::geometryType},
        {QStringLiteral("id"), Op::featureId},
    };
    return kOperators;
}

// Thrown from any depth of the compile functions and caught in guarded(), so the functions between
// need no error paths of their own.
struct CompileError {
    QString reason;
};

Node literal(Json value) {
    return {Op::literal, std::move(value), {}};
}

Node node(Op op, std::vector<Node> children, Json value = nullptr) {
    return {op, std::move(value), std::move(children)};
}

void require(bool condition, const char* reason) {
    if (!condition) {
        throw CompileError{QString::fromLatin1(reason)};
    }
}

bool isOperatorName(const Json& value) {
    return value.is_string()
           && operators().contains(QString::fromStdString(value.get<std::string>()));
}

// Declared early because the compile functions call each other recursively: an operand can itself
// be any value, expression or function.
Node compileValue(const Json& value, int depth);

// Compiles the operands first and counts them afterwards, so a mistake inside an operand is
// reported before a wrong count. The counts checked here are what lets evaluateNode() read arg(0)
// and arg(1) directly.
Node compileOperands(Op op, const Json& array, int depth) {
    std::vector<Node> children;
    for (size_t i = 1; i < array.size(); ++i) {
        children.push_back(compileValue(array[i], depth + 1));
    }
    const size_t count = children.size();
    switch (op) {
        case Op::get:
        case Op::has:
            require(count == 1, "get and has take one property name");
            break;
        case Op::negation:
        case Op::toString:
            require(count == 1, "! and to-string take one argument");
            break;
        case Op::equal:
        case Op::notEqual:
        case Op::less:
        case Op::lessOrEqual:
        case Op::greater:
        case Op::greaterOrEqual:
        case Op::in:
            require(count == 2, "a comparison takes two arguments");
            break;
        case Op::toNumber:
        case Op::coalesce:
            require(count >= 1, "to-number and coalesce take at least one argument");
            break;
        case Op::zoom:
        case Op::geometryType:
        case Op::featureId:
            require(count == 0, "zoom takes no argument");
            break;
        case Op::choice:
            // Pairs plus one fallback make an odd count: two conditions with their outputs and a
            // fallback are five children.
            require(count >= 3 && count % 2 == 1,
                    "case takes condition and output pairs and a fallback");
            break;
        // "all" and "any" take any number of operands, even none; evaluation then gives true for
        // "all" and false for "any".
        default:
            break;
    }
    return node(op, std::move(children));
}

Node compileMatch(const Json& array, int depth) {
    // Operator, input and fallback take three places and each pair two, so a valid length is odd,
    // and at least 5 with one pair.
    require(array.size() >= 5 && array.size() % 2 == 1,
            "match takes an input, label and output pairs and a fallback");
    std::vector<Node> children{compileValue(array[1], depth + 1)};
    for (size_t i = 2; i + 1 < array.size(); i += 2) {
        require(!array[i].is_object() && !array[i].is_null(), "a match label is a value or array");
        // Labels are kept as written instead of being compiled, so an array here is a list of
        // alternatives even if its first element is an operator's name.
        children.push_back(literal(array[i]));
        children.push_back(compileValue(array[i + 1], depth + 1));
    }
    children.push_back(compileValue(array.back(), depth + 1));
    return node(Op::match, std::move(children));
}

// Gives the growth base of the curve: ["linear"] gives 1 and ["exponential", 2] gives 2. Other
// curve types are refused.
double curveBase(const Json& curve) {
    require(curve.is_array() && !curve.empty() && curve[0].is_string(), "unknown interpolation");
    const std::string type = curve[0].get<std::string>();
    if (type == "linear") {
        return 1.0;
    }
    require(type == "exponential" && curve.size() == 2 && curve[1].is_number(),
            "unknown interpolation");
    return curve[1].get<double>();
}

// ["interpolate", curve, input, stop, output, ...] or ["step", input, output, stop, output, ...].
Node compileStops(Op op, const Json& array, int depth) {
    const bool interpolate = op == Op::interpolate;
    // Both forms have three leading elements, so pairs start at index 3 in either. The length is
    // tested first because `size() - 3` is unsigned and would wrap for a shorter array. A step may
    // have no stops at all and then always gives its first output.
    require(array.size() >= (interpolate ? 5u : 3u) && (array.size() - 3) % 2 == 0,
            "interpolate and step take stop and output pairs");
    std::vector<Node> children{compileValue(array[interpolate ? 2 : 1], depth + 1)};
    if (!interpolate) {
        children.push_back(compileValue(array[2], depth + 1));
    }
    // Starting below every finite number lets the first stop pass the same test as the others. The
    // stops must rise strictly, so two neighbours never have a span of 0 between them.
    double last = -INFINITY;
    for (size_t i = 3; i + 1 < array.size(); i += 2) {
        require(array[i].is_number() && array[i].get<double>() > last, "stops are rising numbers");
        last = array[i].get<double>();
        children.push_back(literal(array[i]));
        children.push_back(compileValue(array[i + 1], depth + 1));
    }
    return node(op, std::move(children), interpolate ? Json(curveBase(array[1])) : Json(nullptr));
}

Node compileExpression(const Json& array, int depth) {
    // The caller has already checked the name with isOperatorName(); an unknown one would come
    // back from the lookup as `literal`.
    const Op op = operators().value(QString::fromStdString(array[0].get<std::string>()));
    switch (op) {
        case Op::literal:
            require(array.size() == 2, "literal takes one value");
            // The value is stored without compiling it, which is how a list that begins with an
            // operator's name can be written as plain data.
            return literal(array[1]);
        case Op::match:
            return compileMatch(array, depth);
        case Op::interpolate:
        case Op::step:
            return compileStops(op, array, depth);
        default:
            return compileOperands(op, array, depth);
    }
}

// A legacy function: {"stops": [[input, output], ...], "base", "type", "property", "default"}.
Node compileFunction(const Json& function, int depth) {
    const Json& stops = function.at("stops");
    require(stops.is_array() && !stops.empty(), "a function has stops");
    // With a property the function depends on the feature, otherwise on the zoom. Either way the
    // input becomes an ordinary node, and the rest of the tree does not know the difference.
    Node input = function.contains("property") ? node(Op::get, {literal(function.at("property"))})
                                               : node(Op::zoom, {});
    // Stays true only while each output is a number or a readable colour, the kinds that can be
    // blended by default.
    bool interpolatable = true;
    for (const Json& stop : stops) {
        require(stop.is_array() && stop.size() == 2 && !stop[0].is_object(),
                "a stop is an input and an output");
        const Json& out = stop[1];
        interpolatable =
            interpolatable
            && (out.is_number()
                || (out.is_string()
                    && StyleColor::parse(QString::fromStdString(out.get<std::string>()))));
    }
    // An explicit type wins. Without one, only a zoom function with blendable outputs is
    // interpolated: {"stops": [[5, 1], [10, 3]]} gives 2 at zoom 7.5. Property functions and
    // outputs such as plain words default to "interval", which jumps from stop to stop.
    const std::string type = function.value(
        "type", interpolatable && !function.contains("property") ? "exponential" : "interval");
    const Json fallback = function.value("default", Json(nullptr));
    // A categorical function is a match: each stop's input becomes a label and the default the
    // fallback, null if there is none.
    if (type == "categorical") {
        std::vector<Node> children{std::move(input)};
        for (const Json& stop : stops) {
            children.push_back(literal(stop[0]));
            children.push_back(compileValue(stop[1], depth + 1));
        }
        children.push_back(literal(fallback));
        return node(Op::match, std::move(children));
    }
    require(type == "exponential" || type == "interval", "unknown function type");
    std::vector<Node> children{std::move(input)};
    if (type == "interval") {
        // A step node has an output before its first stop, so the first stop's output takes that
        // place and its input is dropped below. Stops [[0, "a"], [5, "b"]] become the input, "a",
        // 5, "b", and inputs under 0 also give "a".
        children.push_back(literal(stops[0][1]));
    }
    double last = -INFINITY;
    for (size_t i = 0; i < stops.size(); ++i) {
        // Equal neighbours are allowed here, unlike in compileStops(). The check runs before the
        // skip below, so even the dropped first input must be a number.
        require(stops[i][0].is_number() && stops[i][0].get<double>() >= last, "stops rise");
        last = stops[i][0].get<double>();
        if (type == "interval" && i == 0) {
            continue;
        }
        children.push_back(literal(stops[i][0]));
        children.push_back(literal(stops[i][1]));
    }
    if (type == "interval") {
        return node(Op::step, std::move(children));
    }
    return node(Op::interpolate, std::move(children), function.value("base", 1.0));
}

Node compileValue(const Json& value, int depth) {
    // Nested calls pass depth + 1, so this limit bounds the recursion while compiling and, through
    // the height of the tree, while evaluating.
    require(depth <= StyleExpression::kMaxDepth, "nested too deeply");
    if (value.is_object() && value.contains("stops")) {
        return compileFunction(value, depth);
    }
    // Scalars, objects without stops, empty arrays and arrays that do not begin with a string,
    // such as [2, 4], are constants.
    if (!value.is_array() || value.empty() || !value[0].is_string()) {
        return literal(value);
    }
    // An operator's name at the head decides before the list-of-names rule below, so ["zoom"] is
    // an expression and not a list with one name.
    if (isOperatorName(value[0])) {
        return compileExpression(value, depth);
    }
    // A list of names (a font stack) is a value; anything else headed by a name is an
    // expression whose operator is not known.
    for (const Json& element : value) {
        require(element.is_string(), "unknown operator");
    }
    return literal(value);
}

// Legacy filters name a property by its key; "$type" and "$id" stand for the geometry type
// and the feature id.
Node legacyKey(const Json& key) {
    require(key.is_string(), "a legacy filter names a key");
    const std::string name = key.get<std::string>();
    if (name == "$type") {
        return node(Op::geometryType, {});
    }
    if (name == "$id") {
        return node(Op::featureId, {});
    }
    return node(Op::get, {literal(key)});
}

bool isExpressionFilter(const Json& filter);

Node compileLegacyFilter(const Json& filter, int depth) {
    require(depth <= StyleExpression::kMaxDepth, "nested too deeply");
    require(filter.is_array() && !filter.empty() && filter[0].is_string(), "not a filter");
    const std::string op = filter[0].get<std::string>();
    // Combines the sub-filters under one operator. The form is decided for each of them
    // separately, so an expression may stand inside a key-based "all", "any" or "none".
    const auto rest = [&](Op combine) {
        std::vector<Node> children;
        for (size_t i = 1; i < filter.size(); ++i) {
            children.push_back(isExpressionFilter(filter[i])
                                   ? compileValue(filter[i], depth + 1)
                                   : compileLegacyFilter(filter[i], depth + 1));
        }
        return node(combine, std::move(children));
    };
    if (op == "all") {
        return rest(Op::all);
    }
    if (op == "any") {
        return rest(Op::any);
    }
    // With no sub-filters the inner "any" is false, so "none" passes.
    if (op == "none") {
        return node(Op::negation, {rest(Op::any)});
    }
    if (op == "has" || op == "!has") {
        require(filter.size() == 2, "has takes one key");
        // The id is not among the properties, so its presence is tested by comparing it with null,
        // which is what a missing id evaluates to.
        Node has = filter[1] == "$id"
                       ? node(Op::notEqual, {node(Op::featureId, {}), literal(nullptr)})
                       : node(Op::has, {literal(filter[1])});
        return op == "has" ? has : node(Op::negation, {std::move(has)});
    }
    if (op == "in" || op == "!in") {
        require(filter.size() >= 2, "in takes a key");
        // ["in", "class", "a", "b"] becomes any(class == "a", class == "b"). With no values
        // listed, the empty "any" is false, so "in" rejects and "!in" passes.
        std::vector<Node> alternatives;
        for (size_t i = 2; i < filter.size(); ++i) {
            alternatives.push_back(node(Op::equal, {legacyKey(filter[1]), literal(filter[i])}));
        }
        Node in = node(Op::any, std::move(alternatives));
        return op == "in" ? in : node(Op::negation, {std::move(in)});
    }
    static const std::pair<const char*, Op> kComparisons[] = {
        {"==", Op::equal},       {"!=", Op::notEqual}, {"<", Op::less},
        {"<=", Op::lessOrEqual}, {">", Op::greater},   {">=", Op::greaterOrEqual}};
    for (const auto& [name, comparison] : kComparisons) {
        if (op == name) {
            require(filter.size() == 3, "a comparison takes a key and a value");
            // Both sides are fixed here: the first names a property and the second is a constant,
            // never compiled as an expression.
            return node(comparison, {legacyKey(filter[1]), literal(filter[2])});
        }
    }
    throw CompileError{QStringLiteral("unknown filter operator")};
}

// The rule by which style readers tell the two filter forms apart.
bool isExpressionFilter(const Json& filter) {
    // Plain true or false counts as an expression, which compileValue() turns into a constant.
    if (!filter.is_array() || filter.empty() || !filter[0].is_string()) {
        return true;
    }
    const std::string op = filter[0].get<std::string>();
    // ["has", "name"] is read as the key-based form; only a computed name, as in ["has", ["get",
    // "x"]], makes it an expression.
    if (op == "has") {
        return filter.size() >= 2 && filter[1] != "$id" && filter[1] != "$type"
               && !filter[1].is_string();
    }
    // ["in", "class", "a"] looks up the property "class", whereas an array in second or third
    // place, as in ["in", "a", ["literal", ["a", "b"]]], marks an expression.
    if (op == "in") {
        return filter.size() >= 3 && (!filter[1].is_string() || filter[2].is_array());
    }
    if (op == "!in" || op == "!has" || op == "none") {
        return false;
    }
    // ["==", "class", "park"] compares a property, while ["==", ["get", "class"], "park"] is an
    // expression. A wrong length is sent to the expression compiler, which rejects it for its
    // argument count.
    if (op == "==" || op == "!=" || op == ">" || op == ">=" || op == "<" || op == "<=") {
        return filter.size() != 3 || filter[1].is_array() || filter[2].is_array();
    }
    // One key-based sub-filter makes the whole list key-based, because the expression compiler
    // could not read that part. compileLegacyFilter() can handle a mixture.
    if (op == "any" || op == "all") {
        for (size_t i = 1; i < filter.size(); ++i) {
            if (!isExpressionFilter(filter[i]) && !filter[i].is_boolean()) {
                return false;
            }
        }
        return true;
    }
    return true;
}

// Evaluation.

bool truthy(const Json& value) {
    // Nothing is converted: 1, "true" and null all count as false.
    return value.is_boolean() && value.get<bool>();
}

const char* geometryTypeName(const VectorTileFeature* feature) {
    if (feature == nullptr) {
        return "Unknown";
    }
    switch (feature->type) {
        case VectorTileFeature::Type::point:
            return "Point";
        case VectorTileFeature::Type::lineString:
            return "LineString";
        case VectorTileFeature::Type::polygon:
            return "Polygon";
        case VectorTileFeature::Type::unknown:
            break;
    }
    return "Unknown";
}

// Floats are written with at most 15 significant digits, so 3.0 gives "3", the same text as the
// integer 3. Null gives an empty text, and arrays and objects give their JSON.
QString textOf(const Json& value) {
    if (value.is_string()) {
        return QString::fromStdString(value.get<std::string>());
    }
    if (value.is_null()) {
        return {};
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    }
    if (value.is_number_float()) {
        return QString::number(value.get<double>(), 'g', 15);
    }
    return QString::fromStdString(value.dump());
}

// Orders two numbers or two strings as -1, 0 or 1; strings go by their bytes, not by a locale.
// Other pairs have no order, so both "<" and ">=" are false for them.
std::optional<int> compared(const Json& a, const Json& b) {
    if (a.is_number() && b.is_number()) {
        const double x = a.get<double>();
        const double y = b.get<double>();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (a.is_string() && b.is_string()) {
        const int order = a.get<std::string>().compare(b.get<std::string>());
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    }
    return std::nullopt;
}

// Numbers are compared as doubles, so an integer 3 equals 3.0. Values of different kinds are
// unequal: "3" is not 3.
bool sameValue(const Json& a, const Json& b) {
    if (a.is_number() && b.is_number()) {
        return a.get<double>() == b.get<double>();
    }
    return a == b;
}

// Tells how far `input` lies between two stops, from 0 to 1. With base 2 and stops 0 and 2, input
// 1 gives (2 - 1) / (4 - 1), a third, where a linear curve gives a half. Base 1 needs its own
// branch because the power formula would become 0 / 0.
double curveFactor(double input, double lower, double upper, double base) {
    const double span = upper - lower;
    if (span == 0.0) {
        return 0.0;
    }
    const double progress = input - lower;
    if (base == 1.0) {
        return progress / span;
    }
    return (std::pow(base, progress) - 1.0) / (std::pow(base, span) - 1.0);
}

// Numbers blend linearly, readable colours become an "rgba()" text, and arrays of equal length
// blend element by element, recursively.
Json mixed(const Json& from, const Json& to, double t) {
    if (from.is_number() && to.is_number()) {
        return from.get<double>() + (to.get<double>() - from.get<double>()) * t;
    }
    if (from.is_string() && to.is_string()) {
        const auto a = StyleColor::parse(QString::fromStdString(from.get<std::string>()));
        const auto b = StyleColor::parse(QString::fromStdString(to.get<std::string>()));
        if (a && b) {
            return StyleColor::text(StyleColor::mix(*a, *b, t)).toStdString();
        }
    }
    if (from.is_array() && to.is_array() && from.size() == to.size()) {
        Json out = Json::array();
        for (size_t i = 0; i < from.size(); ++i) {
            out.push_back(mixed(from[i], to[i], t));
        }
        return out;
    }
    // Whatever cannot be blended, such as two plain words, keeps the lower output until the upper
    // stop is reached.
    return t < 1.0 ? from : to;
}

Json evaluateNode(const Node& n, const StyleEvaluationContext& context);

Json evaluateInterpolate(const Node& n, const StyleEvaluationContext& context) {
    const Json input = evaluateNode(n.children[0], context);
    if (!input.is_number()) {
        return nullptr;
    }
    const double x = input.get<double>();
    // Children are the input, then stop and output in turn: stop `i` is at 1 + 2i and its output
    // at 2 + 2i. Five children therefore hold two pairs.
    const size_t pairs = (n.children.size() - 1) / 2;
    const auto stop = [&n](size_t i) {
        return n.children[1 + 2 * i].value.get<double>();
    };
    // Inputs up to the first stop take its output unblended, so the loop can start at 1 and always
    // has a stop before the current one.
    if (x <= stop(0)) {
        return evaluateNode(n.children[2], context);
    }
    for (size_t i = 1; i < pairs; ++i) {
        if (x <= stop(i)) {
            const double t = curveFactor(x, stop(i - 1), stop(i), n.value.get<double>());
            // Child 2i is the output of stop i - 1 and child 2i + 2 that of stop i. Only these two
            // outputs are evaluated.
            return mixed(evaluateNode(n.children[2 * i], context),
                         evaluateNode(n.children[2 * i + 2], context), t);
        }
    }
    return evaluateNode(n.children.back(), context);
}

Json evaluateStep(const Node& n, const StyleEvaluationContext& context) {
    const Json input = evaluateNode(n.children[0], context);
    if (!input.is_number()) {
        return nullptr;
    }
    const double x = input.get<double>();
    // Child 1 is the output below the first stop. As stops do not fall, the last one reached wins:
    // for ["step", ["zoom"], "a", 5, "b", 10, "c"] at zoom 5, the stop at child 2 is reached and
    // `chosen` becomes 3, "b".
    size_t chosen = 1;
    for (size_t i = 2; i + 1 < n.children.size(); i += 2) {
        if (x >= n.children[i].value.get<double>()) {
            chosen = i + 1;
        }
    }
    return evaluateNode(n.children[chosen], context);
}

Json evaluateMatch(const Node& n, const StyleEvaluationContext& context) {
    const Json input = evaluateNode(n.children[0], context);
    // Goes through the pairs in order and takes the first hit, so a repeated label further on has
    // no effect. The bound leaves out the last child, the fallback.
    for (size_t i = 1; i + 2 < n.children.size(); i += 2) {
        const Json& labels = n.children[i].value;
        const bool hit = labels.is_array() ? std::any_of(
                             labels.begin(), labels.end(),
                             [&input](const Json& label) { return sameValue(label, input); })
                                           : sameValue(labels, input);
        if (hit) {
            return evaluateNode(n.children[i + 1], context);
        }
    }
    return evaluateNode(n.children.back(), context);
}

// A missing feature, a name that is not a string and an absent property all give null, so "has"
// cannot tell a property set to null from an absent one.
Json property(const StyleEvaluationContext& context, const Json& name) {
    if (context.feature == nullptr || !name.is_string()) {
        return nullptr;
    }
    const auto found = context.feature->properties.find(name.get<std::string>());
    return found == context.feature->properties.end() ? Json(nullptr) : *found;
}

Json evaluateIn(const Node& n, const StyleEvaluationContext& context) {
    const Json needle = evaluateNode(n.children[0], context);
    const Json haystack = evaluateNode(n.children[1], context);
    if (haystack.is_array()) {
        return std::any_of(haystack.begin(), haystack.end(),
                           [&needle](const Json& item) { return sameValue(item, needle); });
    }
    // In a string the test is for a substring, and a number is searched for by its text: 12 is
    // found in "A12".
    if (haystack.is_string() && (needle.is_string() || needle.is_number())) {
        return textOf(haystack).contains(textOf(needle));
    }
    return false;
}

Json evaluateNode(const Node& n, const StyleEvaluationContext& context) {
    // Evaluates a child only when called, so branches of "case" that are not taken cost nothing.
    const auto arg = [&](size_t i) {
        return evaluateNode(n.children[i], context);
    };
    const auto compare = [&](auto accept) -> Json {
        const std::optional<int> order = compared(arg(0), arg(1));
        return order.has_value() && accept(*order);
    };
    switch (n.op) {
        case Op::literal:
            return n.value;
        case Op::get:
            return property(context, arg(0));
        case Op::has:
            return !property(context, arg(0)).is_null();
        case Op::negation:
            return !truthy(arg(0));
        case Op::equal:
            return sameValue(arg(0), arg(1));
        case Op::notEqual:
            return !sameValue(arg(0), arg(1));
        case Op::less:
            return compare([](int o) { return o < 0; });
        case Op::lessOrEqual:
            return compare([](int o) { return o <= 0; });
        case Op::greater:
            return compare([](int o) { return o > 0; });
        case Op::greaterOrEqual:
            return compare([](int o) { return o >= 0; });
        case Op::all:
            return std::all_of(n.children.begin(), n.children.end(),
                               [&](const Node& c) { return truthy(evaluateNode(c, context)); });
        case Op::any:
            return std::any_of(n.children.begin(), n.children.end(),
                               [&](const Node& c) { return truthy(evaluateNode(c, context)); });
        case Op::in:
            return evaluateIn(n, context);
        case Op::match:
            return evaluateMatch(n, context);
        case Op::choice:
            // Conditions are at even places and their outputs right after them; the last child,
            // the fallback, is never taken for a condition.
            for (size_t i = 0; i + 1 < n.children.size(); i += 2) {
                if (truthy(arg(i))) {
                    return arg(i + 1);
                }
            }
            return evaluateNode(n.children.back(), context);
        case Op::coalesce:
            for (const Node& c : n.children) {
                Json value = evaluateNode(c, context);
                if (!value.is_null()) {
                    return value;
                }
            }
            return nullptr;
        case Op::toString:
            return textOf(arg(0)).toStdString();
        case Op::toNumber:
            // Tries the arguments in turn until one converts: " 12 " gives 12 and true gives 1,
            // while null or unreadable text moves on to the next. If none converts, the result is
            // null.
            for (const Node& c : n.children) {
                const Json value = evaluateNode(c, context);
                if (value.is_number()) {
                    return value;
                }
                if (value.is_boolean()) {
                    return value.get<bool>() ? 1 : 0;
                }
                bool ok = false;
                const double number = textOf(value).trimmed().toDouble(&ok);
                if (value.is_string() && ok) {
                    return number;
                }
            }
            return nullptr;
        case Op::zoom:
            return context.zoom;
        case Op::interpolate:
            return evaluateInterpolate(n, context);
        case Op::step:
            return evaluateStep(n, context);
        case Op::geometryType:
            return geometryTypeName(context.feature);
        case Op::featureId:
            return context.feature != nullptr && context.feature->id ? Json(*context.feature->id)
                                                                     : Json(nullptr);
    }
    return nullptr;
}

}  // namespace

// Runs the compile step inside the try block, which is why it is passed as a function. JSON errors
// are caught as well, since a field of the wrong type, such as a text for "base", throws from the
// JSON library. `error` may be null and is written only on failure.
std::optional<StyleExpression> StyleExpression::guarded(const std::function<Node()>& compileRoot,
                                                        QString* error) {
    try {
        return StyleExpression(std::make_shared<const Node>(compileRoot()));
    } catch (const CompileError& failure) {
        if (error != nullptr) {
            *error = failure.reason;
        }
    } catch (const Json::exception& failure) {
        if (error != nullptr) {
            *error = QString::fromUtf8(failure.what());
        }
    }
    return std::nullopt;
}

std::optional<StyleExpression> StyleExpression::compile(const Json& value, QString* error) {
    return guarded([&value] { return compileValue(value, 0); }, error);
}

std::optional<StyleExpression> StyleExpression::compileFilter(const Json& filter, QString* error) {
    // The form is decided once for the outermost filter; compileLegacyFilter() decides again for
    // the parts inside.
    if (isExpressionFilter(filter)) {
        return compile(filter, error);
    }
    return guarded([&filter] { return compileLegacyFilter(filter, 0); }, error);
}

Json StyleExpression::evaluate(const StyleEvaluationContext& context) const {
    return evaluateNode(*root_, context);
}

// Only a result of exactly true passes, so a filter that evaluates to null, for example by reading
// an absent property, rejects the feature.
bool StyleExpression::passes(const StyleEvaluationContext& context) const {
    return truthy(evaluate(context));
}

}  // namespace tarnwell::mapview
