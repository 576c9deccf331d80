/*
 * Runs the process in a fixed order: parse the arguments, load the data, build the server, bind
 * the port, then serve until stopped. A failing step writes one reason to err and returns its own
 * exit code, so nothing after it starts.
 */
#include "server_program.h"

#include <memory>
#include <ostream>
#include <stdexcept>

#include "command_line.h"
#include "data_store.h"
#include "dev_server.h"
#include "stop_signal_watcher.h"

namespace tarnwell::devserver {

int ServerProgram::run(const std::vector<std::string>& arguments, std::ostream& out,
                       std::ostream& err) {
    auto commandLine = CommandLine::parse(arguments);
    if (!commandLine) {
        err << "tarnwell-devserver: " << commandLine.error() << "\n" << CommandLine::usage();
        return BadArguments;
    }
    auto data = DataStore::loadFolder(commandLine->dataDir);
    if (!data) {
        err << "tarnwell-devserver: " << data.error() << std::endl;
        return BadData;
    }
    // Before the server's threads exist, so that they inherit the blocked signals.
    StopSignalWatcher stopSignals;
    // Declared outside the try block so that the server outlives it.
    std::unique_ptr<DevServer> made;
    try {
        made = std::make_unique<DevServer>(std::move(*data));
    } catch (const std::runtime_error& error) {
        err << "tarnwell-devserver: " << error.what() << std::endl;
        return BadData;
    }
    DevServer& server = *made;
    auto port = server.bind(commandLine->port);
    if (!port) {
        err << "tarnwell-devserver: cannot listen on 127.0.0.1:" << commandLine->port << std::endl;
        return CannotListen;
    }
    stopSignals.start([&server] { server.stop(); });
    // Printed after bind, with the port bind returned, and flushed so that a waiting process sees
    // it at once.
    out << "listening on 127.0.0.1:" << *port << std::endl;
    server.listen();
    // Must come before the return: the stop callback refers to the server, which is destroyed
    // before stopSignals.
    stopSignals.finish();
    return Stopped;
}

}  // namespace tarnwell::devserver
