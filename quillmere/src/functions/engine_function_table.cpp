#include "engine_function_table.h"

namespace quillmere {

const FunctionTable& EngineFunctionTable::table() {
    static const FunctionTable table;
    return table;
}

}  // namespace quillmere
