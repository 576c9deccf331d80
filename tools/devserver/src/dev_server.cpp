#include "dev_server.h"

#include <sys/socket.h>
#include <exception>
#include <thread>

#include "admin_routes.h"
#include "api_routes.h"
#include "basemap_routes.h"
#include "file_routes.h"
#include "hang_up.h"
#include "identity_routes.h"
#include "job_routes.h"
#include "json_response.h"
#include "object_store_routes.h"

namespace tarnwell::devserver {

namespace {

constexpr const char* loopback = "127.0.0.1";

// Each open connection holds a worker thread, and a client keeps a few open per host, so the
// library's default of about eight would let slow faults starve other requests.
constexpr size_t workerThreads = 32;

// An idle kept-alive connection delays shutdown by up to this long.
constexpr time_t keepAliveSeconds = 1;

// The library closes a connection after five requests, so a paged download would open a new
// one every five pages; web servers keep one for about a hundred.
constexpr size_t keepAliveRequests = 100;

bool isAdminPath(const std::string& path) {
    return path == "/admin" || path.starts_with("/admin/");
}

// The library's default also sets SO_REUSEPORT, which would let a second server share a port
// that is in use instead of failing to start.
void reuseAddressOnly(socket_t socket) {
    int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
}

std::string reasonPhrase(int status) {
    switch (status) {
        case 400:
            return "Bad request";
        case 413:
            return "Payload too large";
        case 414:
            return "URI too long";
        case 416:
            return "Range not satisfiable";
        case 500:
            return "Internal server error";
        default:
            return "Error " + std::to_string(status);
    }
}

// Errors the library answers itself (a request it cannot parse, say) carry no body; they get the
// envelope like every other error. Answers that a handler wrote are left as they are.
httplib::Server::HandlerResponse wrapBareError(const httplib::Request&,
                                               httplib::Response& response) {
    if (!response.body.empty() || response.has_header("Content-Type")) {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    sendError(response, response.status, reasonPhrase(response.status));
    return httplib::Server::HandlerResponse::Handled;
}

std::shared_ptr<ObjectStore> objectStoreOf(const DataStore& data) {
    auto store = ObjectStore::loadFolder(data.folder() / "objects");
    if (!store) {
        throw std::runtime_error(store.error());
    }
    return *store;
}

std::vector<std::string> bucketNames(const ObjectStore& objects) {
    std::vector<std::string> names;
    for (const auto& bucket : objects.buckets()) {
        names.push_back(bucket.name);
    }
    return names;
}

std::shared_ptr<JobBook> jobBookOf(const DataStore& data, ObjectStore& objects,
                                   ICredentialIssuer& credentials) {
    const Json* sample = data.find("jobs");
    return std::make_shared<JobBook>(
        sample != nullptr ? *sample : Json{{"accounts", Json::array()}}, objects, credentials);
}

std::string describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

DevServer::DevServer(DataStore data)
    : data_(std::move(data)),
      objects_(objectStoreOf(data_)),
      downloadAddresses_(*objects_, credentials_),
      jobs_(jobBookOf(data_, *objects_, credentials_)) {
    configureServer();
    addHealthRoute();
    addAdminRoutes(router_, faults_, requests_, [this] { jobs_->reset(); });
    addApiRoutes(router_, data_);
    addJobRoutes(router_, data_, jobs_);
    addIdentityRoutes(router_, data_);
    addBasemapRoutes(router_, data_);
    addObjectStoreRoutes(router_, *objects_, credentials_, downloadAddresses_);
    addFileRoutes(router_, data_, credentials_, downloadAddresses_);
}

void DevServer::configureServer() {
    server_.new_task_queue = [] {
        return new httplib::ThreadPool(workerThreads);
    };
    server_.set_keep_alive_timeout(keepAliveSeconds);
    server_.set_keep_alive_max_count(keepAliveRequests);
    server_.set_socket_options(reuseAddressOnly);
    server_.set_error_handler(httplib::Server::HandlerWithResponse(wrapBareError));
    server_.set_exception_handler([](const auto&, httplib::Response& response, auto error) {
        sendError(response, 500, describe(error));
    });
    // The library's own routing runs before the body is read; one catch-all route per method
    // hands every request, body and all, to handle().
    auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        handle(request, response);
    };
    const std::string everything = ".*";
    server_.Get(everything, handler);
    server_.Post(everything, handler);
    server_.Put(everything, handler);
    server_.Patch(everything, handler);
    server_.Delete(everything, handler);
    server_.Options(everything, handler);
}

void DevServer::addHealthRoute() {
    router_.add("GET", "/health", [this](const auto&, auto& response, const auto&) {
        sendJson(response, 200,
                 Json{{"status", "ok"},
                      {"datasets", data_.names()},
                      {"buckets", bucketNames(*objects_)}});
    });
}

void DevServer::handle(const httplib::Request& request, httplib::Response& response) {
    if (!isAdminPath(request.path)) {
        // Logged first, so that a test also sees the requests its faults answered.
        requests_.record(request);
        if (auto fault = faults_.take(request.method, request.path)) {
            waitOut(fault->delay);
            if (fault->dropBeforeAnswer) {
                hangUp(request);
                return;
            }
            if (fault->replacesResponse()) {
                fault->respond(response);
            } else {
                router_.dispatch(request, response);
                fault->cut(response);
            }
            fault->slowDown(response);
            return;
        }
    }
    router_.dispatch(request, response);
}

std::optional<int> DevServer::bind(int port) {
    if (port == 0) {
        const int chosen = server_.bind_to_any_port(loopback);
        return chosen > 0 ? std::optional(chosen) : std::nullopt;
    }
    return server_.bind_to_port(loopback, port) ? std::optional(port) : std::nullopt;
}

void DevServer::listen() {
    listenCalled_ = true;
    if (!stopRequested_) {
        server_.listen_after_bind();
    }
    listenEnded_ = true;
}

void DevServer::waitOut(std::chrono::milliseconds delay) {
    std::unique_lock lock(stopMutex_);
    stopping_.wait_for(lock, delay, [this] { return stopRequested_.load(); });
}

void DevServer::stop() {
    {
        std::lock_guard lock(stopMutex_);
        stopRequested_ = true;
    }
    stopping_.notify_all();
    // The library ignores a stop that comes before its accept loop runs. listen() looks at
    // stopRequested_ after saying it was called, so a listen() this call cannot see yet will
    // not start serving; one it can see is waited for until it serves or has given up.
    if (!listenCalled_) {
        return;
    }
    while (!server_.is_running() && !listenEnded_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    server_.stop();
}

}  // namespace tarnwell::devserver
