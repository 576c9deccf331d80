#include "fast_video_thumbnail/fast_video_thumbnail_plugin.h"

#include <QImageWriter>
#include <QSaveFile>
#include <QUrl>
#include <clocale>
#include <memory>

#include "call_arguments.h"
#include "plugin_workers.h"
#include "quillmere/src/core/mpv_first_frame.h"
#include "tarnwell_channel/method_channel.h"

using tarnwell::channel::Json;
using tarnwell::channel::MethodCall;
using tarnwell::channel::MethodChannel;
using tarnwell::channel::MethodResult;

namespace {

// A video that shows no frame within this time counts as none.
constexpr int kThumbnailFrameTimeoutMs = 15000;

int sideArgument(const Json& arguments, const char* key) {
    const Json side = arguments.value(key, Json());
    return side.is_number() ? std::max(0, side.get<int>()) : 0;
}

// The first frame within the box (0 leaves a side free), never enlarged, as a JPEG written
// whole or not at all.
bool writeThumbnail(const QString& video, const QString& target, QSize box, int quality) {
    QImage frame = quillmere::mpvFirstFrame(QUrl::fromLocalFile(video).toString(QUrl::FullyEncoded),
                                            kThumbnailFrameTimeoutMs);
    if (frame.isNull()) {
        return false;
    }
    const QSize bound(box.width() > 0 ? box.width() : frame.width(),
                      box.height() > 0 ? box.height() : frame.height());
    if (frame.width() > bound.width() || frame.height() > bound.height()) {
        frame = frame.scaled(bound, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(std::clamp(quality, 0, 100));
    if (!writer.write(frame.convertToFormat(QImage::Format_RGB32))) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// "file" {"video", "path", "maxWidth", "maxHeight", "quality"} → true when the thumbnail was
// written, false when the video gave no frame or the file could not be written. Decoded on a
// worker, which answers.
void handleThumbnailCall(const MethodCall& call, MethodResult result) {
    if (call.method != "file") {
        result.notImplemented();
        return;
    }
    const std::optional<std::string> video =
        tarnwell::plugins::textArgument(call.arguments, "video");
    const std::optional<std::string> path = tarnwell::plugins::textArgument(call.arguments, "path");
    if (!video || !path || video->empty() || path->empty()) {
        result.error("bad_arguments", "Texts \"video\" and \"path\" are required");
        return;
    }
    const QSize box(sideArgument(call.arguments, "maxWidth"),
                    sideArgument(call.arguments, "maxHeight"));
    const Json qualityArgument = call.arguments.value("quality", Json(100));
    const int quality = qualityArgument.is_number() ? qualityArgument.get<int>() : 100;
    // libmpv refuses to start players unless numbers are read the C way; set on the engine's
    // thread, not the worker.
    std::setlocale(LC_NUMERIC, "C");
    auto answer = std::make_shared<MethodResult>(std::move(result));
    tarnwell::plugins::pluginWorkers().start(
        [video = QString::fromStdString(*video), path = QString::fromStdString(*path), box, quality,
         answer] { answer->success(writeThumbnail(video, path, box, quality)); });
}

}  // namespace

extern "C" void FastVideoThumbnailPluginRegisterWithRegistrar(TwPluginRegistrar* registrar) {
    MethodChannel(registrar->messenger, "tarnwell/fast_video_thumbnail")
        .setMethodCallHandler(handleThumbnailCall);
}
