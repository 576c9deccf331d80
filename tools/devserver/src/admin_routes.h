#pragma once

#include <functional>

namespace tarnwell::devserver {

class FaultInjector;
class RequestLog;
class Router;

// The routes tests use to steer the server: faults to inject and the log of what it received.
// They are never faulted or logged themselves. "POST /admin/reset" also runs resetOthers, which
// puts back what other parties keep.
void addAdminRoutes(Router& router, FaultInjector& faults, RequestLog& requests,
                    std::function<void()> resetOthers = {});

}  // namespace tarnwell::devserver
