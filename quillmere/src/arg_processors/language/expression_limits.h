#pragma once

#include <QtGlobal>

namespace quillmere {

// Bounds on what definitions and answers can make the expression language do: texts beyond the
// length are not read as expressions, and trees or nested evaluations beyond the depth fail.
struct ExpressionLimits {
    static constexpr qsizetype kMaxExpressionLength = 4096;
    static constexpr int kMaxDepth = 256;
};

}  // namespace quillmere
