/*
 * Builds the function table on the first call of table() and hands out the same const reference
 * afterwards.
 */
#include "quillmere/src/functions/engine_function_table.h"

#include "quillmere/src/functions/i_engine_function.h"
#include "quillmere/src/functions/named_functions.h"

namespace quillmere {

namespace {

FunctionTable buildTable() {
    FunctionTable table;
    NamedFunctions::addNamedFunctions(table);
    // Runs second, so an engine function replaces a named one that has the same key, as
    // QHash::insert overwrites.
    IEngineFunction::addEngineFunctions(table);
    return table;
}

}  // namespace

const FunctionTable& EngineFunctionTable::table() {
    static const FunctionTable table = buildTable();
    return table;
}

}  // namespace quillmere
