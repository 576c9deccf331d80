/*
 * Carries camera requests to the device plugin over one channel, each as a method name with JSON
 * arguments, and turns the JSON answers into typed values. Calls on an open camera go through
 * callFor, which adds the camera id that create gave; availableCameras and create run before there
 * is an id and call the plugin directly. An answer that is not of the awaited JSON kind becomes an
 * empty or default value rather than an error, so callers have to check what they get.
 */
#include "camera_service.h"

#include "device_plugin_call.h"

namespace tarnwell {

namespace {

const std::string kCameraChannel = "tarnwell/camera";

quillmere::CameraLens lensOfName(const Json& name) {
    // A name that is not a string becomes empty text and so ends as external, like every name
    // other than front and back.
    const std::string lens = name.is_string() ? name.get<std::string>() : std::string();
    if (lens == "front") {
        return quillmere::CameraLens::front;
    }
    return lens == "back" ? quillmere::CameraLens::back : quillmere::CameraLens::external;
}

std::string presetName(quillmere::ResolutionPreset preset) {
    using quillmere::ResolutionPreset;
    switch (preset) {
        case ResolutionPreset::low:
            return "low";
        case ResolutionPreset::medium:
            return "medium";
        case ResolutionPreset::high:
            return "high";
        case ResolutionPreset::veryHigh:
            return "veryHigh";
        case ResolutionPreset::ultraHigh:
            return "ultraHigh";
        // Leaves the switch for the return below it, which also gives a value outside the enum a
        // name.
        case ResolutionPreset::max:
            break;
    }
    return "max";
}

std::string flashName(quillmere::CameraFlashMode mode) {
    using quillmere::CameraFlashMode;
    switch (mode) {
        case CameraFlashMode::automatic:
            return "auto";
        case CameraFlashMode::always:
            return "always";
        case CameraFlashMode::torch:
            return "torch";
        case CameraFlashMode::off:
            break;
    }
    return "off";
}

QSize previewOf(const Json& answer) {
    if (!answer.is_object()) {
        // A default QSize is -1 by -1 and so invalid, while an object that lacks both fields gives
        // 0 by 0. QSize::isEmpty holds for both.
        return {};
    }
    return {answer.value("previewWidth", 0), answer.value("previewHeight", 0)};
}

QString pathOf(const Json& answer) {
    // The null string stands for an answer without a path; isEmpty finds it as well as an empty
    // path.
    return answer.is_string() ? QString::fromStdString(answer.get<std::string>()) : QString();
}

}  // namespace

// The method name and arguments are taken by value, so they live in the coroutine itself while the
// call is awaited.
QCoro::Task<Json> CameraService::callFor(std::string method, std::int64_t cameraId,
                                         Json arguments) {
    // Replaces a cameraId already among the arguments. They have to be a JSON object, as the
    // callers here pass.
    arguments["cameraId"] = cameraId;
    co_return co_await callDevicePlugin(kCameraChannel, std::move(method), std::move(arguments));
}

QCoro::Task<std::vector<quillmere::CameraInfo>> CameraService::availableCameras() {
    const std::string method = "availableCameras";
    const Json cameras = co_await callDevicePlugin(kCameraChannel, method);
    std::vector<quillmere::CameraInfo> found;
    // An answer that is no list looks to the caller just like a device without cameras.
    if (!cameras.is_array()) {
        co_return found;
    }
    for (const Json& camera : cameras) {
        // The order counts: the key is looked for only in an object, and read only once it is
        // known to be there. A camera without a usable name is left out and the others are kept,
        // since create needs the name to open one.
        if (!camera.is_object() || !camera.contains("name") || !camera["name"].is_string()) {
            continue;
        }
        // An entry with nothing but a name is still listed, as an external camera with orientation
        // 0.
        found.push_back({QString::fromStdString(camera["name"].get<std::string>()),
                         lensOfName(camera.value("lensDirection", Json())),
                         camera.value("sensorOrientation", 0)});
    }
    co_return found;
}

QCoro::Task<quillmere::OpenedCamera> CameraService::create(QString cameraName,
                                                           quillmere::ResolutionPreset preset,
                                                           bool enableAudio,
                                                           std::optional<int> videoBitrate) {
    const std::string method = "create";
    Json arguments{{"cameraName", cameraName.toStdString()},
                   {"resolutionPreset", presetName(preset)},
                   {"enableAudio", enableAudio},
                   {"videoBitrate", optionalJson(videoBitrate)}};
    const Json created = co_await callDevicePlugin(kCameraChannel, method, std::move(arguments));
    quillmere::OpenedCamera opened;
    if (created.is_object()) {
        // The type of the default decides the type that is read: a plain 0 would read the id as an
        // int and cut a larger one. An object without the field gives id 0.
        opened.cameraId = created.value("cameraId", std::int64_t{0});
        opened.textureId = created.value("textureId", std::int64_t{0});
    }
    co_return opened;
}

QCoro::Task<QSize> CameraService::initialize(std::int64_t cameraId) {
    const std::string method = "initialize";
    // Starts as an empty object because the id, which callFor adds, is all this call sends.
    Json arguments = Json::object();
    const Json preview = co_await callFor(method, cameraId, std::move(arguments));
    co_return previewOf(preview);
}

QCoro::Task<void> CameraService::dispose(std::int64_t cameraId) {
    const std::string method = "dispose";
    Json arguments = Json::object();
    co_await callFor(method, cameraId, std::move(arguments));
}

// Sends another camera name under the same id. The answer is read as a preview size, just as in
// initialize, so the caller can replace the size it had.
QCoro::Task<QSize> CameraService::setDescription(std::int64_t cameraId, QString cameraName) {
    const std::string method = "setDescription";
    Json arguments{{"cameraName", cameraName.toStdString()}};
    const Json preview = co_await callFor(method, cameraId, std::move(arguments));
    co_return previewOf(preview);
}

QCoro::Task<void> CameraService::setFlashMode(std::int64_t cameraId,
                                              quillmere::CameraFlashMode mode) {
    const std::string method = "setFlashMode";
    Json arguments{{"mode", flashName(mode)}};
    // The answer is dropped: the caller learns that the call has ended, or gets the exception it
    // threw.
    co_await callFor(method, cameraId, std::move(arguments));
}

QCoro::Task<void> CameraService::setZoomLevel(std::int64_t cameraId, double zoom) {
    const std::string method = "setZoomLevel";
    Json arguments{{"zoom", zoom}};
    co_await callFor(method, cameraId, std::move(arguments));
}

QCoro::Task<void> CameraService::setExposureMode(std::int64_t cameraId,
                                                 quillmere::CameraExposureMode mode) {
    const std::string method = "setExposureMode";
    // Every mode other than locked is sent as auto.
    const std::string name = mode == quillmere::CameraExposureMode::locked ? "locked" : "auto";
    Json arguments{{"mode", name}};
    co_await callFor(method, cameraId, std::move(arguments));
}

QCoro::Task<void> CameraService::setFocusMode(std::int64_t cameraId,
                                              quillmere::CameraFocusMode mode) {
    const std::string method = "setFocusMode";
    // Uses the same two words as the exposure mode; only the method name tells the plugin which of
    // the two is meant.
    const std::string name = mode == quillmere::CameraFocusMode::locked ? "locked" : "auto";
    Json arguments{{"mode", name}};
    co_await callFor(method, cameraId, std::move(arguments));
}

QCoro::Task<void> CameraService::prepareForVideoRecording(std::int64_t cameraId) {
    const std::string method = "prepareForVideoRecording";
    Json arguments = Json::object();
    co_await callFor(method, cameraId, std::move(arguments));
}

QCoro::Task<QString> CameraService::takePicture(std::int64_t cameraId) {
    const std::string method = "takePicture";
    Json arguments = Json::object();
    const Json path = co_await callFor(method, cameraId, std::move(arguments));
    // An empty path means that the plugin named no file for the picture.
    co_return pathOf(path);
}

QCoro::Task<void> CameraService::startVideoRecording(std::int64_t cameraId) {
    const std::string method = "startVideoRecording";
    Json arguments = Json::object();
    co_await callFor(method, cameraId, std::move(arguments));
}

// The path of a recording comes only from this call, as startVideoRecording gives nothing back; it
// is empty when the answer is not a string.
QCoro::Task<QString> CameraService::stopVideoRecording(std::int64_t cameraId) {
    const std::string method = "stopVideoRecording";
    Json arguments = Json::object();
    const Json path = co_await callFor(method, cameraId, std::move(arguments));
    co_return pathOf(path);
}

}  // namespace tarnwell
