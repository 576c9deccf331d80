#pragma once

#include "quillmere/src/functions/function_table.h"

namespace quillmere {

// The functions table every engine registry is made with.
class EngineFunctionTable {
public:
    static const FunctionTable& table();
};

}  // namespace quillmere
