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
    auto hit =
        std::ranges::find_if(faults_, [&](const Fault& f) { return f.matches(method, path); });
    if (hit == faults_.end()) {
        return std::nullopt;
    }
    Fault taken = *hit;
    if (hit->times && --*hit->times == 0) {
        faults_.erase(hit);
    }
    return taken;
}

}  // namespace tarnwell::devserver
