#ifndef TARNWELL_PLUGIN_INLINE_WEB_VIEW_H
#define TARNWELL_PLUGIN_INLINE_WEB_VIEW_H

/* The embedded system web view plug-in: the cookie store of the web view's profile.
 *
 * Channel "tarnwell/inline_web_view", JSON method codec:
 *   "clearCookies" {"userDataFolder": text}
 *       Deletes every cookie of the profile whose data lie in that folder: the one the separate
 *       web-view window plug-in opens its windows on. Answers null; a folder that does not exist
 *       holds no cookies and is left alone. A missing folder argument is the error
 *       "bad_arguments". */

#include "tarnwell_engine/export.h"
#include "tarnwell_engine/plugin_registrar.h"

#ifdef __cplusplus
extern "C" {
#endif

TW_PLUGIN_EXPORT void InlineWebViewPluginRegisterWithRegistrar(TwPluginRegistrar* registrar);

#ifdef __cplusplus
}
#endif

#endif
