/*
 * Declares the interface for opening a web-view window asynchronously; the awaited result is a
 * window whose ownership the caller shares.
 */
#pragma once

#include <QCoroTask>
#include <memory>

#include "oauth_client/i_web_window.h"
#include "oauth_client/web_window_options.h"

namespace tarnwell::oauth {

// Opens separate web-view windows.
class IWebWindowFactory {
public:
    virtual ~IWebWindowFactory() = default;

    [[nodiscard]] virtual QCoro::Task<std::shared_ptr<IWebWindow>> open(
        WebWindowOptions options) = 0;
};

}  // namespace tarnwell::oauth
