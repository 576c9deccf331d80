#pragma once

#include <QString>
#include <QUrl>
#include <expected>
#include <string>

#include "tarnwell_channel/json.h"

namespace tarnwell::plugins {

// The arguments of "open".
struct DetachedWebWindowOptions {
    int width = 1280;
    int height = 720;
    int x = 0;
    int y = 0;
    bool applyPositionAndSize = true;
    bool maximised = false;
    QString title;
    int titleBarHeight = 40;
    int titleBarTopPadding = 0;
    QString userDataFolder;
    QUrl redirectUrl;

    // Refuses, with the reason, arguments of the wrong type and a missing folder or redirect.
    static std::expected<DetachedWebWindowOptions, std::string> fromJson(
        const channel::Json& arguments);
};

}  // namespace tarnwell::plugins
