#include "media_libs/media_libs_plugin.h"

#include <clocale>

#include "quillmere/src/core/mpv_client_library.h"
#include "tarnwell_channel/method_channel.h"

using tarnwell::channel::Json;
using tarnwell::channel::MethodCall;
using tarnwell::channel::MethodChannel;
using tarnwell::channel::MethodResult;

namespace {

// "ensureInitialized" → {"mpvClientApiVersion": n, "major": m, "minor": k} of the libmpv that
// the process has loaded, loading it first; "unavailable" when there is none.
void handleMediaLibsCall(const MethodCall& call, MethodResult result) {
    if (call.method != "ensureInitialized") {
        result.notImplemented();
        return;
    }
    // libmpv refuses to start players unless numbers are read the C way.
    std::setlocale(LC_NUMERIC, "C");
    const quillmere::MpvClientLibrary* mpv = quillmere::MpvClientLibrary::instance();
    if (mpv == nullptr) {
        result.error("unavailable", "The media player library cannot be loaded");
        return;
    }
    const unsigned long version = mpv->clientApiVersion();
    result.success(Json{
        {"mpvClientApiVersion", version}, {"major", version >> 16}, {"minor", version & 0xFFFF}});
}

}  // namespace

extern "C" void MediaLibsPluginRegisterWithRegistrar(TwPluginRegistrar* registrar) {
    MethodChannel(registrar->messenger, "tarnwell/media_libs")
        .setMethodCallHandler(handleMediaLibsCall);
}
