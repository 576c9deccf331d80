#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tarnwell::devserver {

// The whole life of the tarnwell-devserver process: arguments, data, serving until a stop
// signal. Announces its port on `out` in one line, "listening on 127.0.0.1:<port>", for the
// process that started it.
class ServerProgram {
public:
    enum ExitCode {
        Stopped = 0,
        CannotListen = 1,
        BadData = 2,
        BadArguments = 64,
    };

    static int run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
};

}  // namespace tarnwell::devserver
