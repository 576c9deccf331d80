#include "hang_up.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <filesystem>
#include <string>

namespace tarnwell::devserver {

namespace {

int portOf(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET) {
        return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    }
    if (address.ss_family == AF_INET6) {
        return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    }
    return -1;
}

bool joins(int socket, int localPort, int remotePort) {
    sockaddr_storage local{};
    sockaddr_storage remote{};
    socklen_t localSize = sizeof local;
    socklen_t remoteSize = sizeof remote;
    return ::getsockname(socket, reinterpret_cast<sockaddr*>(&local), &localSize) == 0
           && ::getpeername(socket, reinterpret_cast<sockaddr*>(&remote), &remoteSize) == 0
           && portOf(local) == localPort && portOf(remote) == remotePort;
}

}  // namespace

// The library keeps the socket to itself; the connection is found among the process's open
// files by its two ports, which only it has while it is open.
void hangUp(const httplib::Request& request) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        const std::string name = entry.path().filename().string();
        const int socket = std::stoi(name);
        if (joins(socket, request.local_port, request.remote_port)) {
            ::shutdown(socket, SHUT_RDWR);
            return;
        }
    }
}

}  // namespace tarnwell::devserver
