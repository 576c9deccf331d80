/*
 * Answers the "tarnwell/library_saver" channel by checking for access to a gallery album and
 * copying images and videos into it. Each known call must first name a valid album. "hasAccess" is
 * answered at once on the calling thread, while "requestAccess" and the saves go to the worker
 * pool, and the result object travels with the task so that the worker gives the answer.
 */
#include "library_saver/library_saver_plugin.h"

#include <memory>

#include "call_arguments.h"
#include "gallery_album.h"
#include "plugin_workers.h"
#include "tarnwell_channel/method_channel.h"

using tarnwell::channel::Json;
using tarnwell::channel::MethodCall;
using tarnwell::channel::MethodChannel;
using tarnwell::channel::MethodResult;
using tarnwell::plugins::GalleryAlbum;

namespace {

// Nothing when textArgument finds no text, so callers can tell a missing argument from an empty
// one.
std::optional<QString> galleryText(const Json& arguments, const char* key) {
    const std::optional<std::string> text = tarnwell::plugins::textArgument(arguments, key);
    return text ? std::optional(QString::fromStdString(*text)) : std::nullopt;
}

// The gallery: "hasAccess" and "requestAccess" {"albumName"} → whether the album may be written;
// "saveImage" {"albumName", "name", "path"} and "saveVideo" {"albumName", "path"} → the path of
// the copy in the album. File work runs on a worker thread, which answers.
void handle(const MethodCall& call, MethodResult result) {
    const bool known = call.method == "hasAccess" || call.method == "requestAccess"
                       || call.method == "saveImage" || call.method == "saveVideo";
    if (!known) {
        result.notImplemented();
        return;
    }
    // The album is checked before the method is looked at further, so even "hasAccess" with a bad
    // "albumName" ends in "bad_arguments".
    const std::optional<QString> albumName = galleryText(call.arguments, "albumName");
    const std::optional<GalleryAlbum> album =
        albumName ? GalleryAlbum::named(*albumName) : std::nullopt;
    if (!album) {
        result.error("bad_arguments", "\"albumName\" is one plain folder name");
        return;
    }
    if (call.method == "hasAccess") {
        result.success(album->hasAccess());
        return;
    }
    const std::optional<QString> path = galleryText(call.arguments, "path");
    const std::optional<QString> name = galleryText(call.arguments, "name");
    // "requestAccess" needs neither text, "saveVideo" needs only "path", and "saveImage" needs
    // both.
    if (call.method != "requestAccess" && (!path || (call.method == "saveImage" && !name))) {
        result.error("bad_arguments", "A text \"path\" (and \"name\" for an image) is required");
        return;
    }
    // The shared pointer keeps the task copyable even where a MethodResult can only be moved. From
    // here on "result" is moved from, and only "answer" may be used.
    auto answer = std::make_shared<MethodResult>(std::move(result));
    tarnwell::plugins::pluginWorkers().start([method = call.method, album = *album,
                                              path = path.value_or(QString()),
                                              name = name.value_or(QString()), answer] {
        if (method == "requestAccess") {
            answer->success(album.requestAccess());
            return;
        }
        const auto saved =
            method == "saveImage" ? album.saveImage(path, name) : album.saveVideo(path);
        if (saved) {
            answer->success(saved->toStdString());
        } else {
            answer->error(saved.error().code, saved.error().message);
        }
    });
}

}  // namespace

extern "C" void LibrarySaverPluginRegisterWithRegistrar(TwPluginRegistrar* registrar) {
    MethodChannel(registrar->messenger, "tarnwell/library_saver").setMethodCallHandler(handle);
}
