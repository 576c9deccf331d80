#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "fault.h"
#include "json.h"

namespace tarnwell::devserver {

// The faults tests have asked for. Shared by every server thread.
class FaultInjector {
public:
    // Returns the id given to the fault.
    int add(Fault fault);
    void clear();
    Json toJson() const;

    // The first fault, in the order they were added, that hits this request. Counts the hit
    // against the fault's times, removing it when they are used up. A fault with requests left
    // to skip lets this one pass and counts it off.
    std::optional<Fault> take(const std::string& method, const std::string& path);

private:
    mutable std::mutex mutex_;
    std::vector<Fault> faults_;
    int lastId_ = 0;
};

}  // namespace tarnwell::devserver
