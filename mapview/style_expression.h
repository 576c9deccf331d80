#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "mapview/vector_tile.h"

namespace tarnwell::mapview {

// What a style value is evaluated against: the display zoom and, for data-driven values, one
// feature of a tile.
struct StyleEvaluationContext {
    double zoom = 0.0;
    const VectorTileFeature* feature = nullptr;
};

// A style property value or filter, compiled once from its JSON: a constant, a legacy "stops"
// function, a legacy filter or an expression of the supported subset (literal, get, has, !,
// ==, !=, <, <=, >, >=, all, any, in, match, case, coalesce, to-string, to-number, zoom,
// interpolate with linear and exponential curves, step). Compiling fails for an unknown
// operator, a wrong number of arguments or nesting deeper than kMaxDepth.
class StyleExpression {
public:
    static constexpr int kMaxDepth = 64;
    using Json = nlohmann::ordered_json;

    // The compiled value, or none with the reason in `error`.
    static std::optional<StyleExpression> compile(const Json& value, QString* error = nullptr);
    // A filter in the legacy form (["==", "class", "motorway"]) or as an expression.
    static std::optional<StyleExpression> compileFilter(const Json& filter,
                                                        QString* error = nullptr);

    // The value, null when it has none (a missing property, a failed conversion).
    Json evaluate(const StyleEvaluationContext& context) const;
    // The value as a truth for filters: only `true` passes.
    bool passes(const StyleEvaluationContext& context) const;

    struct Node;

private:
    explicit StyleExpression(std::shared_ptr<const Node> root) : root_(std::move(root)) {}
    static std::optional<StyleExpression> guarded(const std::function<Node()>& compileRoot,
                                                  QString* error);

    std::shared_ptr<const Node> root_;
};

}  // namespace tarnwell::mapview
