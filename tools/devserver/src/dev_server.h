#pragma once

#include <httplib.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

#include "credential_store.h"
#include "data_store.h"
#include "download_address_minter.h"
#include "fault_injector.h"
#include "job_book.h"
#include "object_store.h"
#include "request_log.h"
#include "router.h"

namespace tarnwell::devserver {

// The local stand-in for every outside party. Each request outside /admin/ is logged and then
// offered to the injected faults before it reaches its route, so any route added to router()
// can be faulted and checked by tests without doing anything itself.
class DevServer {
public:
    // Throws std::runtime_error when the object store's sample data does not load.
    explicit DevServer(DataStore data);

    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    const DataStore& data() const { return data_; }
    // What the organisation's routes use of the object store.
    ICredentialIssuer& credentialIssuer() { return credentials_; }
    DownloadAddressMinter& downloadAddresses() { return downloadAddresses_; }
    // Routes are added before listen().
    Router& router() { return router_; }

    // Binds 127.0.0.1 only; port 0 picks a free one. Returns the port, or nothing when it is
    // taken.
    std::optional<int> bind(int port);
    // Serves until stop(); returns at once when stop() came first.
    void listen();
    // Safe from any thread, also before listen() has got going; never waits for listen() to be
    // called.
    void stop();

private:
    void configureServer();
    void addHealthRoute();
    void handle(const httplib::Request& request, httplib::Response& response);
    // A fault's delay, cut short when the server stops so that a long stall does not hold it up.
    void waitOut(std::chrono::milliseconds delay);

    DataStore data_;
    std::shared_ptr<ObjectStore> objects_;
    CredentialStore credentials_;
    DownloadAddressMinter downloadAddresses_;
    std::shared_ptr<JobBook> jobs_;
    FaultInjector faults_;
    RequestLog requests_;
    Router router_;
    httplib::Server server_;
    std::atomic<bool> listenCalled_{false};
    std::atomic<bool> stopRequested_{false};
    std::mutex stopMutex_;
    std::condition_variable stopping_;
    std::atomic<bool> listenEnded_{false};
};

}  // namespace tarnwell::devserver
