#pragma once

#include "oauth_client/config.h"

namespace tarnwell::oauth {

// The system's own configuration of the client, from the build settings.
class AzureADAuthConfig {
public:
    static Config getConfig();
};

}  // namespace tarnwell::oauth
