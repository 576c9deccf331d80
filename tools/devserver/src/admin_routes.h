#pragma once

namespace tarnwell::devserver {

class FaultInjector;
class RequestLog;
class Router;

// The routes tests use to steer the server: faults to inject and the log of what it received.
// They are never faulted or logged themselves.
void addAdminRoutes(Router& router, FaultInjector& faults, RequestLog& requests);

}  // namespace tarnwell::devserver
