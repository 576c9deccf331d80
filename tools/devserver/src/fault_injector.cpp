/*
 * Hands copies of the stored faults to requests, with one mutex guarding both the list and the id
 * counter. Clearing the list leaves the counter alone, so ids are not reused.
 */
#include "fault_injector.h"

#include <algorithm>

namespace tarnwell::devserver {

int FaultInjector::add(Fault fault) {
    std::lock_guard lock(mutex_);
    fault.id = ++lastId_;
    faults_.push_back(std::move(fault));
    return lastId_;
}

void FaultInjector::clear() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

Json FaultInjector::toJson() const {
    std::lock_guard lock(mutex_);
    Json list = Json::array();
    for (const auto& fault : faults_) {
        list.push_back(fault.toJson());
    }
    return list;
}

std::optional<Fault> FaultInjector::take(const std::string& method, const std::string& path) {
    std::lock_guard lock(mutex_);
    // A fault still skipping lets the request pass it, by one fewer next time.
    auto hit = std::ranges::find_if(faults_, [&](Fault& f) {
        if (!f.matches(method, path)) {
            return false;
        }
        if (f.skip > 0) {
            --f.skip;
            return false;
        }
        return true;
    });
    if (hit == faults_.end()) {
        return std::nullopt;
    }
    // Copied before the count-down, since erase destroys the stored fault. With times 1 the first
    // take removes it; a fault without times stays.
    Fault taken = *hit;
    if (hit->times && --*hit->times == 0) {
        faults_.erase(hit);
    }
    return taken;
}

}  // namespace tarnwell::devserver
