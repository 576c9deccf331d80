/*
 * Writes the window options as a JSON object. Each key is written whatever its value, and texts go
 * from QString to UTF-8 std::string, the form the JSON library takes.
 */
#include "oauth_client/web_window_options.h"

namespace tarnwell::oauth {

Json WebWindowOptions::toJson() const {
    return Json{{"width", width},
                {"height", height},
                {"x", x},
                {"y", y},
                {"applyPositionAndSize", applyPositionAndSize},
                {"maximised", maximised},
                {"title", title.toStdString()},
                {"titleBarHeight", titleBarHeight},
                {"titleBarTopPadding", titleBarTopPadding},
                {"userDataFolder", userDataFolder.toStdString()},
                {"redirectUrl", redirectUrl.toStdString()}};
}

}  // namespace tarnwell::oauth
