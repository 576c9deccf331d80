#pragma once

namespace tarnwell::devserver {

class DataStore;
class Router;

// The identity platform's stand-in under "/identity/common/oauth2/v2.0/": an authorize page that
// signs in the sample organisation's first user and redirects to the client's local address, and
// a token endpoint for code exchange (PKCE S256) and renewal. Its admin interface,
// "/admin/identity", sets its switches and tells how often each endpoint was asked.
void addIdentityRoutes(Router& router, const DataStore& data);

}  // namespace tarnwell::devserver
