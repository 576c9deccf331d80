/*
 * Sends lines to a replaceable writer, kept in one function-local static for the whole process.
 */
#include "quillmere/src/functions/engine_console.h"

#include <QDebug>

namespace quillmere {

namespace {

EngineConsole::LineWriter& writer() {
    static EngineConsole::LineWriter current;
    return current;
}

}  // namespace

void EngineConsole::print(const QString& line) {
    // An empty std::function tests false, which selects the debug log.
    if (writer()) {
        writer()(line);
    } else {
        qDebug().noquote() << line;
    }
}

EngineConsole::LineWriter EngineConsole::use(LineWriter replacement) {
    return std::exchange(writer(), std::move(replacement));
}

}  // namespace quillmere
