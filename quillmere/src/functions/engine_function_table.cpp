#include "engine_function_table.h"

#include "i_engine_function.h"
#include "named_functions.h"

namespace quillmere {

namespace {

FunctionTable buildTable() {
    FunctionTable table;
    NamedFunctions::addNamedFunctions(table);
    IEngineFunction::addEngineFunctions(table);
    return table;
}

}  // namespace

const FunctionTable& EngineFunctionTable::table() {
    static const FunctionTable table = buildTable();
    return table;
}

}  // namespace quillmere
