/*
 * Turns the program's arguments into a port and a data folder, or into a message that says what is
 * wrong. Options are read as pairs from left to right, so a repeated option takes its last value,
 * and the first error ends the parse.
 */
#include "command_line.h"

#include <charconv>

#ifndef TARNWELL_DEVSERVER_DATA_DIR
#error "TARNWELL_DEVSERVER_DATA_DIR must name the sample data folder"
#endif

namespace tarnwell::devserver {

namespace {

// The whole text must be the number: "80x" stops before the end, and an empty text, a leading
// blank or a value too large for int is refused as well.
std::expected<int, std::string> parsePort(const std::string& text) {
    int port = -1;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, port);
    if (error != std::errc() || stop != end || port < 0 || port > 65535) {
        return std::unexpected("--port needs a number from 0 to 65535, not '" + text + "'");
    }
    return port;
}

}  // namespace

std::expected<CommandLine, std::string> CommandLine::parse(
    const std::vector<std::string>& arguments) {
    CommandLine result;
    result.dataDir = defaultDataDir();
    // Kept apart from the port's value, because 0 is a valid port to ask for.
    bool portGiven = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option != "--port" && option != "--data") {
            return std::unexpected("unknown argument '" + option + "'");
        }
        if (i + 1 == arguments.size()) {
            return std::unexpected(option + " needs a value");
        }
        // Moves past the value too, so whatever follows an option is taken as its value, even text
        // that begins with "--".
        const std::string& value = arguments[++i];
        if (option == "--data") {
            result.dataDir = value;
            continue;
        }
        auto port = parsePort(value);
        if (!port) {
            return std::unexpected(port.error());
        }
        result.port = *port;
        portGiven = true;
    }
    if (!portGiven) {
        return std::unexpected("--port is required");
    }
    return result;
}

std::string CommandLine::usage() {
    return "usage: tarnwell-devserver --port N [--data DIR]\n"
           "  --port N    port to listen on at 127.0.0.1; 0 picks a free one\n"
           "  --data DIR  folder of *.json sample data (default: "
           + defaultDataDir().string() + ")\n";
}

// The folder is fixed when the program is built, through the macro checked above.
std::filesystem::path CommandLine::defaultDataDir() {
    return TARNWELL_DEVSERVER_DATA_DIR;
}

}  // namespace tarnwell::devserver
