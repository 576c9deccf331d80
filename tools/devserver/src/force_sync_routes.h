#pragma once

namespace tarnwell::devserver {

class Router;

// The test builds' request that the server synchronise at once, below an ERP instance code.
// A registered device's request carries a bearer token and its registration code; the answer
// says only that the request was taken.
void addForceSyncRoutes(Router& router);

}  // namespace tarnwell::devserver
