#pragma once

#include "quillmere/src/core/type_error.h"

namespace quillmere {

// Answers, a definition or server data whose lists and maps nest deeper than NestingLimit allows.
// It is a TypeError, so the callers that report a value of the wrong shape report it too.
class NestingTooDeep : public TypeError {
public:
    explicit NestingTooDeep(int maxDepth)
        : TypeError(QStringLiteral("Lists and maps nested deeper than %1 levels").arg(maxDepth)) {}
};

}  // namespace quillmere
