#pragma once

#include <QString>
#include <vector>

#include "quillmere/src/core/value.h"

namespace quillmere {

// One node of a parsed expression. Nodes refer to their operands by position in the
// expression's node list, so no walk over a tree is needed to destroy it.
struct ExpressionNode {
    enum class Kind {
        literal,
        name,
        thisValue,
        list,
        map,
        member,
        index,
        call,
        prefix,
        binary,
        conditional
    };

    Kind kind;
    // The name, the member name or the operator.
    QString text;
    Value literal;
    // member: object; index: object, index; call: callee, arguments; prefix: operand;
    // binary: left, right; conditional: test, then, else; list: elements; map: key, value, ...
    std::vector<int> operands;
    // The longest path from this node down to a leaf, counting both ends, through which
    // evaluation recurses: the left operand of a binary node adds no level, since chains such as
    // a + b + c are walked in a loop.
    int height = 1;
};

}  // namespace quillmere
