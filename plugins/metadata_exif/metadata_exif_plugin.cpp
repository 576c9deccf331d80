/*
 * Answers the EXIF channel: a call is checked where it arrives, then ExifAttributes does the file
 * work in a worker task, and that task sends the result or the error code and message. Unknown
 * methods and a missing path are answered at once, without a task.
 */
#include "metadata_exif/metadata_exif_plugin.h"

#include <exiv2/exiv2.hpp>
#include <memory>

#include "call_arguments.h"
#include "exif_attributes.h"
#include "plugin_workers.h"
#include "tarnwell_channel/method_channel.h"

using tarnwell::channel::Json;
using tarnwell::channel::MethodCall;
using tarnwell::channel::MethodChannel;
using tarnwell::channel::MethodResult;
using tarnwell::plugins::ExifAttributes;

namespace {

// "readAttributes" {"path"} → the attributes; "writeAttributes" {"path", "attributes"}. libexiv2
// runs on a worker thread, which answers.
void handle(const MethodCall& call, MethodResult result) {
    if (call.method != "readAttributes" && call.method != "writeAttributes") {
        result.notImplemented();
        return;
    }
    const std::optional<std::string> pathText =
        tarnwell::plugins::textArgument(call.arguments, "path");
    if (!pathText) {
        result.error("bad_arguments", "A text \"path\" is required");
        return;
    }
    const QString path = QString::fromStdString(*pathText);
    // Missing attributes become null, which a write refuses as not being a map and a read ignores.
    const Json attributes = call.arguments.value("attributes", Json());
    // The handler returns before the work is done, so the task must own the result; copies of the
    // task share this one.
    auto answer = std::make_shared<MethodResult>(std::move(result));
    tarnwell::plugins::pluginWorkers().start([read = call.method == "readAttributes", path,
                                              attributes, answer] {
        if (read) {
            const auto found = ExifAttributes::read(path);
            found ? answer->success(*found)
                  : answer->error(found.error().code, found.error().message);
            return;
        }
        const auto written = ExifAttributes::write(path, attributes);
        written ? answer->success() : answer->error(written.error().code, written.error().message);
    });
}

}  // namespace

// The log level belongs to the whole process, so registering changes it for other users of Exiv2
// as well.
extern "C" void MetadataExifPluginRegisterWithRegistrar(TwPluginRegistrar* registrar) {
    // Warnings of damaged files are answered as errors; the log need not repeat them.
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::error);
    MethodChannel(registrar->messenger, "tarnwell/metadata_exif").setMethodCallHandler(handle);
}
