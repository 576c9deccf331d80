#pragma once

#include <QtGlobal>

namespace quillmere {

// Bounds on what definitions and answers can make the expression language do: an expression
// argument beyond the length fails without being read (generated forms write expressions of some
// thousands of characters; the depth guards what a long text could build), and trees or nested
// evaluations beyond the depth fail.
struct ExpressionLimits {
    static constexpr qsizetype kMaxExpressionLength = 64 * 1024;
    static constexpr int kMaxDepth = 256;
};

}  // namespace quillmere
