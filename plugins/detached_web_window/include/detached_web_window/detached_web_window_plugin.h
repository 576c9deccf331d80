#ifndef TARNWELL_PLUGIN_DETACHED_WEB_WINDOW_H
#define TARNWELL_PLUGIN_DETACHED_WEB_WINDOW_H

/* The separate web-view window plug-in: top-level windows with a web view of their own, on the
 * profile of a data folder (the one the inline web view plug-in clears the cookies of).
 *
 * Channel "tarnwell/detached_web_window", JSON method codec:
 *   "open" {"userDataFolder": text, "redirectUrl": text, and optionally "width", "height" (1280,
 *          720), "x", "y" (0, 0), "applyPositionAndSize" (true), "maximised" (false), "title"
 *          (""), "titleBarHeight" (40), "titleBarTopPadding" (0)}
 *       Shows a window and answers {"windowId": integer}. Navigations to the scheme, host and
 *       port of "redirectUrl" are reported and never loaded, so nothing is ever sent there. The
 *       system's title bar is used: the two title-bar values are accepted and have no effect.
 *   "loadUrl" {"windowId": integer, "url": text}   Loads the address; answers null.
 *   "close" {"windowId": integer}   Closes the window; answers null, also when already closed.
 * Bad arguments are the error "bad_arguments", an id of no open window "unknown_window".
 *
 * Events to the module, on the channel "tarnwell/detached_web_window/events":
 *   "onUrlRequest" {"windowId", "url"}   Before each address the window's page is about to load
 *                                        (typed, followed, redirected to), the blocked included.
 *   "onClosed" {"windowId"}               Once, when the window has closed by any means. */

#include "tarnwell_engine/export.h"
#include "tarnwell_engine/plugin_registrar.h"

#ifdef __cplusplus
extern "C" {
#endif

TW_PLUGIN_EXPORT void DetachedWebWindowPluginRegisterWithRegistrar(TwPluginRegistrar* registrar);

#ifdef __cplusplus
}
#endif

#endif
