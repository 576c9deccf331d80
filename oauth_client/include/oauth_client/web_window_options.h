#pragma once

#include <QString>

#include "oauth_client/json.h"

namespace tarnwell::oauth {

// How the sign-in window opens.
struct WebWindowOptions {
    int width = 1280;
    int height = 720;
    int x = 0;
    int y = 0;
    bool applyPositionAndSize = true;
    bool maximised = false;
    QString title;
    int titleBarHeight = 40;
    int titleBarTopPadding = 0;
    // The web view's own profile lives here.
    QString userDataFolder;
    // Navigations to its scheme, host and port are reported and never loaded.
    QString redirectUrl;

    // The arguments of the window plug-in's "open".
    Json toJson() const;
    bool operator==(const WebWindowOptions&) const = default;
};

}  // namespace tarnwell::oauth
