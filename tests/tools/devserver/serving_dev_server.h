#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>
#include <filesystem>
#include <future>
#include <stdexcept>
#include <string>

#include "command_line.h"
#include "dev_server.h"

namespace tarnwell::devserver {

// The server built from a data folder, in the test's own process, so that a test can also reach
// what its routes use.
inline DevServer serverWithData(
    const std::filesystem::path& folder = CommandLine::defaultDataDir()) {
    auto data = DataStore::loadFolder(folder);
    if (!data) {
        throw std::runtime_error(data.error());
    }
    return DevServer(std::move(*data));
}

// Serves on a thread of the test for as long as it lives.
class Serving {
public:
    explicit Serving(DevServer& server) : server_(server) {
        port_ = server.bind(0).value_or(0);
        listening_ = std::async(std::launch::async, [&server] { server.listen(); });
    }
    ~Serving() { server_.stop(); }

    int port() const { return port_; }
    httplib::Client client() const {
        httplib::Client client("127.0.0.1", port_);
        // Long enough for a loaded machine, short enough that a hung server fails the test.
        client.set_read_timeout(30);
        client.set_write_timeout(30);
        return client;
    }

private:
    DevServer& server_;
    int port_ = 0;
    std::future<void> listening_;
};

// Sends the bytes as they are, after `sendAll` of them, and returns everything the server sends
// until it closes the connection; with `hangUp`, closes after sending instead.
inline std::string rawExchange(int port, const std::string& request, bool hangUp = false) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answer;
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
        && ::send(socket, request.data(), request.size(), 0) == ssize_t(request.size())
        && !hangUp) {
        char buffer[4096];
        for (ssize_t got; (got = ::recv(socket, buffer, sizeof buffer, 0)) > 0;) {
            answer.append(buffer, size_t(got));
        }
    }
    ::close(socket);
    return answer;
}

}  // namespace tarnwell::devserver
