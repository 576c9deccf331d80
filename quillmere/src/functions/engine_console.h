#pragma once

#include <QString>
#include <functional>

namespace quillmere {

// Where printForm, validateForm and simplePrintMessage print: the debug log unless a test or
// the application puts its own line writer in place.
class EngineConsole {
public:
    using LineWriter = std::function<void(const QString& line)>;

    static void print(const QString& line);
    // Gives the writer used until now; an empty writer restores the debug log.
    static LineWriter use(LineWriter writer);
};

}  // namespace quillmere
