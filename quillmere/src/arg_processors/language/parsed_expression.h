#pragma once

#include <vector>

#include "quillmere/src/arg_processors/language/expression_node.h"

namespace quillmere {

// A parsed expression: its nodes and the position of the root.
class ParsedExpression {
public:
    // Keeps the node, whose operands must already be kept, and gives its position.
    int add(ExpressionNode node);
    void setRoot(int root) { root_ = root; }

    int root() const { return root_; }
    const ExpressionNode& node(int position) const { return nodes_[position]; }
    int height() const { return nodes_.empty() ? 0 : nodes_[root_].height; }

    // The node written out again, as a member access is looked up by name: a.b.
    QString textOf(int position) const;

private:
    QString textsOf(const std::vector<int>& positions, qsizetype from = 0) const;

    std::vector<ExpressionNode> nodes_;
    int root_ = 0;
};

}  // namespace quillmere
