#pragma once

#include <mutex>
#include <vector>

#include "json.h"

namespace httplib {
struct Request;
}

namespace tarnwell::devserver {

// Every request the outside parties received, in arrival order, for tests to check what the
// application sent. Shared by every server thread.
class RequestLog {
public:
    void record(const httplib::Request& request);
    void clear();
    Json toJson() const;

private:
    mutable std::mutex mutex_;
    std::vector<Json> entries_;
};

}  // namespace tarnwell::devserver
