#pragma once

#include <QCoroTask>
#include <QUrl>

namespace tarnwell {

// Asks the system, through the url opener plug-in, to open an address with its handler.
class UrlOpener {
public:
    static inline const char kChannel[] = "tarnwell/url_opener";

    // True when the plug-in reports the address opened; a plug-in error or a missing plug-in
    // gives false, since nothing else depends on it.
    [[nodiscard]] static QCoro::Task<bool> open(QUrl url);
};

}  // namespace tarnwell
