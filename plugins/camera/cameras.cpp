/*
 * Serves the camera method and event channels, keeping a record of settings, texture, device and
 * state for each created camera. Calls enter through handle, which checks the id and the state
 * first. create makes a record without a device, initialise opens the device, and pictures,
 * recordings and modes need a ready camera. Devices answer through callbacks, so the call's result
 * is shared with them. A pending initialise is listed in initialising_ and is answered either by
 * its device or by closeDevice.
 */
#include "cameras.h"

#include <QDir>
#include <QUuid>

#include "call_arguments.h"
#include "denied_permissions.h"
#include "multimedia_device_source.h"
#include "replay_feed_source.h"
#include "tarnwell_channel/event_channel.h"
#include "tarnwell_channel/method_channel.h"

namespace tarnwell::plugins {

namespace {

using channel::EventChannel;
using channel::Json;
using channel::MethodCall;
using channel::MethodResult;

void fail(MethodResult& result, const CaptureDevice::Error& error) {
    result.error(error.code, error.message);
}

void badArguments(MethodResult& result, const char* message) {
    result.error("bad_arguments", message);
}

// Accepts just numbers stored as integers: a text, 1.5 and also 1.0 give nothing.
std::optional<std::int64_t> cameraIdOf(const Json& arguments) {
    if (!arguments.is_object() || !arguments.contains("cameraId")
        || !arguments["cameraId"].is_number_integer()) {
        return std::nullopt;
    }
    return arguments["cameraId"].get<std::int64_t>();
}

// A new file in the temporary folder, for the plug-in's pictures and recordings.
QString temporaryFile(const char* suffix) {
    // The random UUID keeps the names of separate pictures and recordings apart. Only the path is
    // made here; no file is created.
    return QDir(QDir::tempPath())
        .filePath(QStringLiteral("tarnwell_camera_")
                  + QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1String(suffix));
}

// Answers from whichever thread the device finishes on.
CaptureDevice::FileDone answerWithPath(std::shared_ptr<MethodResult> result) {
    // The callback shares ownership of the result, which therefore outlives the call that asked
    // for the file.
    return [result](std::expected<QString, CaptureDevice::Error> outcome) {
        if (outcome) {
            result->success(outcome->toStdString());
        } else {
            fail(*result, outcome.error());
        }
    };
}

Json previewJson(QSize size) {
    return Json{{"previewWidth", size.width()}, {"previewHeight", size.height()}};
}

// The stream's side: the cameras outlive neither channel handler.
class CameraEventsHandler final : public EventChannel::StreamHandler {
public:
    explicit CameraEventsHandler(std::shared_ptr<Cameras> cameras) : cameras_(std::move(cameras)) {}

    std::optional<EventChannel::Error> onListen(const Json&, channel::EventSink sink) override {
        cameras_->setEvents(std::move(sink));
        return std::nullopt;
    }
    // Without a sink, events are dropped: the senders here test events_ before they use it.
    void onCancel() override { cameras_->setEvents(std::nullopt); }

private:
    std::shared_ptr<Cameras> cameras_;
};

}  // namespace

Cameras::Cameras(const TwTextureRegistrar* textures, SourceFactory source)
    : textures_(textures), sourceFactory_(std::move(source)) {
}

// Calls still waiting for initialise get their camera_closed answer here. closeDevice leaves
// cameras_ itself alone, so the loop may call it.
Cameras::~Cameras() {
    for (auto& [id, camera] : cameras_) {
        closeDevice(id, camera);
    }
}

// Makes the source on first use and keeps it, so camerasChanged is connected once. The lambda
// reads events_ when the signal comes; a listener that arrives later is therefore served too.
CaptureDeviceSource& Cameras::source() {
    if (!source_) {
        source_ = sourceFactory_();
        connect(source_.get(), &CaptureDeviceSource::camerasChanged, this, [this] {
            if (events_) {
                events_->success(Json{{"event", "camerasChanged"}});
            }
        });
    }
    return *source_;
}

// Both channel handlers share ownership of one Cameras, so it lives until the last of them is
// gone.
void Cameras::registerOn(const TwPluginRegistrar& registrar, SourceFactory source) {
    auto cameras = std::make_shared<Cameras>(registrar.textures, std::move(source));
    channel::MethodChannel(registrar.messenger, "tarnwell/camera")
        .setMethodCallHandler([cameras](const MethodCall& call, MethodResult result) {
            cameras->handle(call, std::move(result));
        });
    EventChannel(registrar.messenger, "tarnwell/camera/events")
        .setStreamHandler(std::make_shared<CameraEventsHandler>(cameras));
}

// A set TARNWELL_CAMERA_FEEDS selects replayed feeds and is handed on as their location; otherwise
// the platform's devices are used.
std::unique_ptr<CaptureDeviceSource> Cameras::createSource() {
    // Read when the first call comes, so that tests may set it before.
    if (qEnvironmentVariableIsSet("TARNWELL_CAMERA_FEEDS")) {
        return std::make_unique<ReplayFeedSource>(qEnvironmentVariable("TARNWELL_CAMERA_FEEDS"));
    }
    return std::make_unique<MultimediaDeviceSource>();
}

// The first camera with the name wins; a missing name gives nothing, like an unknown one. The
// const_cast is needed because source() may have to make the source.
std::optional<CameraDescription> Cameras::cameraNamed(const Json& arguments) const {
    const std::optional<std::string> name = textArgument(arguments, "cameraName");
    for (const CameraDescription& camera : const_cast<Cameras*>(this)->source().cameras()) {
        if (name && camera.name == *name) {
            return camera;
        }
    }
    return std::nullopt;
}

void Cameras::handle(const MethodCall& call, MethodResult result) {
    if (call.method == "availableCameras") {
        Json cameras = Json::array();
        for (const CameraDescription& camera : source().cameras()) {
            cameras.push_back(Json{{"name", camera.name},
                                   {"lensDirection", lensName(camera.lens)},
                                   {"sensorOrientation", camera.sensorOrientation}});
        }
        result.success(std::move(cameras));
        return;
    }
    if (call.method == "create") {
        create(call.arguments, std::move(result));
        return;
    }
    // Checked before the id, so that an unknown method is answered with notImplemented and not
    // with a complaint about its arguments. A method added to the branches below must be listed
    // here too, or it will not reach its branch.
    static const std::vector<std::string> kCameraMethods = {
        "initialize",          "dispose",           "setFlashMode",
        "setZoomLevel",        "setDescription",    "prepareForVideoRecording",
        "setExposureMode",     "setFocusMode",      "takePicture",
        "startVideoRecording", "stopVideoRecording"};
    if (std::ranges::find(kCameraMethods, call.method) == kCameraMethods.end()) {
        result.notImplemented();
        return;
    }
    const std::optional<std::int64_t> id = cameraIdOf(call.arguments);
    if (!id) {
        badArguments(result, "A whole-number \"cameraId\" is required");
        return;
    }
    const auto found = cameras_.find(*id);
    if (found == cameras_.end()) {
        result.error("unknown_camera", "No camera has the id " + std::to_string(*id)
                                           + ": it was never made or is disposed of");
        return;
    }
    Camera& camera = found->second;
    // Device callbacks may answer after handle has returned, so the result moves into shared
    // ownership. From here on use shared, not result.
    auto shared = std::make_shared<MethodResult>(std::move(result));
    if (call.method == "dispose") {
        // closeDevice comes first, since it answers a waiting initialise and needs the record.
        // After the erase, camera and found are no longer valid.
        closeDevice(*id, camera);
        cameras_.erase(found);
        shared->success();
    } else if (call.method == "initialize") {
        initialise(*id, camera, shared);
    } else if (call.method == "setDescription") {
        moveTo(*id, camera, call.arguments, shared);
    } else if (camera.state != State::ready) {
        // The branches after this one run for a ready camera only. A ready camera has a device,
        // which is why they use camera.device without a null check.
        shared->error("not_initialized", camera.state == State::initialising
                                             ? "The camera is still initialising"
                                             : "The camera is not initialised");
    } else if (call.method == "prepareForVideoRecording") {
        // Being ready is all that is asked; the device is not involved.
        shared->success();
    } else if (call.method == "takePicture") {
        takePicture(camera, shared);
    } else if (call.method == "startVideoRecording") {
        startRecording(camera, shared);
    } else if (call.method == "stopVideoRecording") {
        stopRecording(camera, shared);
    } else {
        // What is left is setFlashMode, setZoomLevel, setExposureMode and setFocusMode, since the
        // list above has turned other names away.
        setMode(camera, call, shared);
    }
}

// Reports the first problem in this order: preset and bitrate, camera name, permissions. No device
// is opened yet; the answer carries the camera and texture ids, and a later initialize opens the
// device.
void Cameras::create(const Json& arguments, MethodResult result) {
    const std::optional<CameraDescription> description = cameraNamed(arguments);
    const std::optional<std::string> presetName = textArgument(arguments, "resolutionPreset");
    // No preset text means max, whereas an unknown text leaves the optional empty and is refused
    // below.
    const std::optional<ResolutionPreset> preset =
        presetName ? resolutionPresetOf(*presetName) : std::optional(ResolutionPreset::max);
    const bool audio = arguments.is_object() && arguments.value("enableAudio", false) == true;
    // A missing videoBitrate reads as null and ends up as an empty optional in the settings. Zero,
    // negative and fractional values are refused.
    const Json bitrate = arguments.is_object() ? arguments.value("videoBitrate", Json()) : Json();
    if (!preset || !(bitrate.is_null() || (bitrate.is_number_integer() && bitrate > 0))) {
        badArguments(result,
                     "\"resolutionPreset\" is low, medium, high, veryHigh, ultraHigh or "
                     "max; \"videoBitrate\" a positive whole number");
        return;
    }
    if (!description) {
        result.error("camera_not_found", "No camera has that name");
        return;
    }
    if (isPermissionDenied("camera") || (audio && isPermissionDenied("microphone"))) {
        result.error("permission_denied", audio ? "The camera or microphone permission is denied"
                                                : "The camera permission is denied");
        return;
    }
    // Ids count upwards and are not given out again after dispose, so a late call with an old id
    // gets unknown_camera and does not hit another camera.
    const std::int64_t id = ++lastCamera_;
    Camera& camera = cameras_[id];
    camera.description = *description;
    camera.settings = CaptureSettings{
        *preset, audio, bitrate.is_null() ? std::nullopt : std::optional(bitrate.get<int>())};
    // Made before the device, because openDevice passes the texture to it by reference, and
    // because the caller is given its id now.
    camera.texture = std::make_unique<FrameTexture>(textures_);
    result.success(Json{{"cameraId", id}, {"textureId", camera.texture->id()}});
}

// Answers a waiting initialise and takes it off the list, then drops the device. The callback in
// initialise sees that the device has changed and does not answer again. camera.state is left as
// it is: the caller sets it or erases the record.
void Cameras::closeDevice(std::int64_t id, Camera& camera) {
    if (const auto waiting = initialising_.find(id); waiting != initialising_.end()) {
        waiting->second->error("camera_closed", "The camera was closed while it initialised");
        initialising_.erase(waiting);
    }
    camera.device.reset();
}

void Cameras::openDevice(std::int64_t id, Camera& camera) {
    // The old device is released before the new one is opened, so the two do not compete when both
    // stand for the same camera.
    closeDevice(id, camera);
    camera.device = source().open(camera.description, camera.settings, *camera.texture);
    if (camera.device) {
        // Captures the id and not the camera, so the lambda holds no reference to a record that
        // dispose may erase.
        connect(camera.device.get(), &CaptureDevice::failed, this,
                [this, id](const QString& message) {
                    if (events_) {
                        events_->success(Json{{"event", "error"},
                                              {"cameraId", id},
                                              {"description", message.toStdString()}});
                    }
                });
    }
}

void Cameras::initialise(std::int64_t id, Camera& camera, Result result) {
    // A camera that failed may be initialised again; one that is ready or under way is refused.
    if (camera.state == State::initialising || camera.state == State::ready) {
        result->error("already_initialized", "The camera is initialised or initialising");
        return;
    }
    openDevice(id, camera);
    if (!camera.device) {
        camera.state = State::failed;
        result->error("camera_error", "The camera has gone");
        return;
    }
    // State and waiting entry are set before the device starts, so that a callback that comes at
    // once finds both in place.
    camera.state = State::initialising;
    initialising_[id] = result;
    // Serves the callback as an identity to compare with; it is not dereferenced there.
    CaptureDevice* device = camera.device.get();
    device->initialise([this, id, device, result](std::expected<QSize, CaptureDevice::Error> size) {
        const auto found = cameras_.find(id);
        // A device that was replaced or disposed of meanwhile has been answered for.
        if (found == cameras_.end() || found->second.device.get() != device) {
            return;
        }
        // Taken off the list before the answer, so that a later closeDevice does not answer the
        // same call again.
        initialising_.erase(id);
        found->second.state = size ? State::ready : State::failed;
        if (size) {
            result->success(previewJson(*size));
        } else {
            fail(*result, size.error());
        }
    });
}

// Both checks come before the first change, so a refused move leaves the camera as it was.
void Cameras::moveTo(std::int64_t id, Camera& camera, const Json& arguments, Result result) {
    const std::optional<CameraDescription> description = cameraNamed(arguments);
    if (!description) {
        result->error("camera_not_found", "No camera has that name");
        return;
    }
    if (camera.recording) {
        result->error("recording", "The camera cannot move while it records");
        return;
    }
    camera.description = *description;
    // initialise refuses a ready or initialising camera, so the state is reset first. A ready
    // camera goes to failed here, to initialising once the new device is open, and to ready when
    // that device answers. An initialise still waiting on the old device is answered with
    // camera_closed.
    camera.state = State::failed;
    initialise(id, camera, std::move(result));
}

void Cameras::takePicture(Camera& camera, Result result) {
    camera.device->takePicture(temporaryFile(".jpg"), answerWithPath(std::move(result)));
}

void Cameras::startRecording(Camera& camera, Result result) {
    if (camera.recording) {
        result->error("already_recording", "A recording is running already");
        return;
    }
    // Set before the device is asked, so that a second start is refused while the first is still
    // under way. The callback takes it back on failure.
    camera.recording = true;
    CaptureDevice* device = camera.device.get();
    device->startRecording(temporaryFile(".mp4"),
                           [this, device, result](CaptureDevice::Failure failure) {
                               if (!failure) {
                                   result->success();
                                   return;
                               }
                               // Looks the camera up by its device, because by now the record may
                               // be erased or hold another device; a captured reference to it
                               // could dangle. Without a match just the answer is sent.
                               for (auto& [id, open] : cameras_) {
                                   if (open.device.get() == device) {
                                       open.recording = false;
                                   }
                               }
                               fail(*result, *failure);
                           });
}

void Cameras::stopRecording(Camera& camera, Result result) {
    if (!camera.recording) {
        result->error("not_recording", "No recording is running");
        return;
    }
    // Cleared before the device has finished the file, so a second stop gets not_recording. A stop
    // that fails does not set it again.
    camera.recording = false;
    camera.device->stopRecording(answerWithPath(std::move(result)));
}

// Each branch checks its argument and makes one device call, whose outcome is answered at the end.
// A bad argument is answered in its branch and returns, so no call is answered twice.
void Cameras::setMode(Camera& camera, const MethodCall& call, Result result) {
    CaptureDevice::Failure failure;
    const std::optional<std::string> mode = textArgument(call.arguments, "mode");
    if (call.method == "setZoomLevel") {
        // The arguments are known to be an object here, since handle has already found cameraId in
        // them. A whole number is accepted as well: 2 arrives as 2.0.
        if (!call.arguments.contains("zoom") || !call.arguments["zoom"].is_number()) {
            badArguments(*result, "A number \"zoom\" is required");
            return;
        }
        failure = camera.device->setZoomLevel(call.arguments["zoom"].get<double>());
    } else if (call.method == "setFlashMode") {
        const std::optional<FlashMode> flash = mode ? flashModeOf(*mode) : std::nullopt;
        if (!flash) {
            badArguments(*result, "\"mode\" is off, auto, always or torch");
            return;
        }
        failure = camera.device->setFlashMode(*flash);
    } else {
        // At most one of the two optionals below is filled. For setFocusMode with "locked",
        // exposureMode stays empty and focusMode holds locked, so the check passes and the focus
        // is set; an unknown text leaves both empty.
        const bool exposure = call.method == "setExposureMode";
        const std::optional<ExposureMode> exposureMode =
            mode && exposure ? exposureModeOf(*mode) : std::nullopt;
        const std::optional<FocusMode> focusMode =
            mode && !exposure ? focusModeOf(*mode) : std::nullopt;
        if (!exposureMode && !focusMode) {
            badArguments(*result, "\"mode\" is auto or locked");
            return;
        }
        failure = exposure ? camera.device->setExposureMode(*exposureMode)
                           : camera.device->setFocusMode(*focusMode);
    }
    // An empty Failure means that the device accepted the setting.
    if (failure) {
        fail(*result, *failure);
    } else {
        result->success();
    }
}

}  // namespace tarnwell::plugins
