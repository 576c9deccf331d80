/*
 * Builds an expression tree in one flat vector and writes any part of it back as source text.
 * Nodes refer to their operands by position, so operands have to be added before the node that
 * uses them. Each node gets its height as it is added, and textOf and textsOf later call each
 * other to walk down from a position.
 */
#include "quillmere/src/arg_processors/language/parsed_expression.h"

#include <QStringList>
#include <algorithm>

namespace quillmere {

int ParsedExpression::add(ExpressionNode node) {
    int tallest = 0;
    // A node without operands keeps tallest at 0 and so gets height 1.
    for (int operand : node.operands) {
        tallest = std::max(tallest, nodes_[operand].height);
    }
    node.height = tallest + 1;
    // Only the right operand adds a level, so a chain leaning left stays low: (a + b) + c has
    // height 2, while a + (b + c) has height 3.
    if (node.kind == ExpressionNode::Kind::binary) {
        node.height =
            std::max(nodes_[node.operands[0]].height, nodes_[node.operands[1]].height + 1);
    }
    // Appending may move the vector's storage, so a reference obtained from node() must not be
    // held across add; positions stay valid.
    nodes_.push_back(std::move(node));
    return static_cast<int>(nodes_.size()) - 1;
}

// Operands are always kept before the node, and the parser bounds the height, so this
// recursion is bounded too.
QString ParsedExpression::textOf(int position) const {
    const ExpressionNode& node = nodes_[position];
    const auto operand = [&](int which) {
        return textOf(node.operands[which]);
    };
    switch (node.kind) {
        case ExpressionNode::Kind::literal:
            if (node.literal.kind() == Value::Kind::text) {
                return QLatin1Char('\'') + *node.literal.asText() + QLatin1Char('\'');
            }
            return node.literal.toText();
        case ExpressionNode::Kind::name:
            return node.text;
        case ExpressionNode::Kind::thisValue:
            return QStringLiteral("this");
        case ExpressionNode::Kind::list:
            return QLatin1Char('[') + textsOf(node.operands) + QLatin1Char(']');
        case ExpressionNode::Kind::map: {
            QStringList entries;
            // Operands alternate between key and value, hence the step of two.
            for (std::size_t at = 0; at + 1 < node.operands.size(); at += 2) {
                entries << textOf(node.operands[at]) + QStringLiteral(": ")
                               + textOf(node.operands[at + 1]);
            }
            return QLatin1Char('{') + entries.join(QStringLiteral(", ")) + QLatin1Char('}');
        }
        case ExpressionNode::Kind::member:
            return operand(0) + QLatin1Char('.') + node.text;
        case ExpressionNode::Kind::index:
            return operand(0) + QLatin1Char('[') + operand(1) + QLatin1Char(']');
        case ExpressionNode::Kind::call:
            // Operand 0 is what is called; the arguments start at 1.
            return operand(0) + QLatin1Char('(') + textsOf(node.operands, 1) + QLatin1Char(')');
        case ExpressionNode::Kind::prefix:
            return node.text + operand(0);
        case ExpressionNode::Kind::binary:
            // The brackets keep the grouping explicit without knowing precedence: a product inside
            // a sum comes out as (a + (b * c)).
            return QLatin1Char('(') + operand(0) + QLatin1Char(' ') + node.text + QLatin1Char(' ')
                   + operand(1) + QLatin1Char(')');
        case ExpressionNode::Kind::conditional:
            return QLatin1Char('(') + operand(0) + QStringLiteral(" ? ") + operand(1)
                   + QStringLiteral(" : ") + operand(2) + QLatin1Char(')');
    }
    return {};
}

QString ParsedExpression::textsOf(const std::vector<int>& positions, qsizetype from) const {
    QStringList texts;
    for (qsizetype at = from; at < std::ssize(positions); ++at) {
        texts << textOf(positions[at]);
    }
    return texts.join(QStringLiteral(", "));
}

}  // namespace quillmere
