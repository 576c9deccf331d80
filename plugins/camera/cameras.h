#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "capture_device.h"
#include "frame_texture.h"
#include "tarnwell_channel/event_sink.h"
#include "tarnwell_channel/method_call.h"
#include "tarnwell_channel/method_result.h"
#include "tarnwell_engine/plugin_registrar.h"

namespace tarnwell::plugins {

// The camera plug-in's open cameras and the methods of "tarnwell/camera":
//   "availableCameras" → [{"name", "lensDirection", "sensorOrientation"}]
//   "create" {"cameraName", "resolutionPreset", "enableAudio", "videoBitrate"}
//       → {"cameraId", "textureId"}
//   "initialize", "setDescription" (+ "cameraName") → {"previewWidth", "previewHeight"}
//   "dispose", "prepareForVideoRecording", "setFlashMode" ("mode": off, auto, always, torch),
//   "setZoomLevel" ("zoom"), "setExposureMode" and "setFocusMode" ("mode": auto, locked)
//   "takePicture" → the JPEG's path, "startVideoRecording", "stopVideoRecording" → the MP4's path
// each with "cameraId". Pictures and recordings go to the temporary folder. The stream
// "tarnwell/camera/events" tells {"event": "camerasChanged"} and {"event": "error", "cameraId",
// "description"}. A denied camera permission refuses "create", a denied microphone one with sound.
class Cameras : public QObject {
public:
    using SourceFactory = std::function<std::unique_ptr<CaptureDeviceSource>()>;

    // The source is made at the first call: the platform's media stack loads only then.
    Cameras(const TwTextureRegistrar* textures, SourceFactory source);
    ~Cameras() override;

    // Answers both channels with one set of cameras, which their handlers own.
    static void registerOn(const TwPluginRegistrar& registrar, SourceFactory source);
    // TARNWELL_CAMERA_FEEDS's feeds when it is set, else the platform's cameras.
    static std::unique_ptr<CaptureDeviceSource> createSource();

    void handle(const channel::MethodCall& call, channel::MethodResult result);
    void setEvents(std::optional<channel::EventSink> sink) { events_ = std::move(sink); }

private:
    enum class State { created, initialising, ready, failed };
    struct Camera {
        CameraDescription description;
        CaptureSettings settings;
        // Before the device: the device writes into it until it goes.
        std::unique_ptr<FrameTexture> texture;
        std::unique_ptr<CaptureDevice> device;
        State state = State::created;
        bool recording = false;
    };
    using Result = std::shared_ptr<channel::MethodResult>;

    CaptureDeviceSource& source();
    // Ends a camera's device; an initialisation it was waiting for is answered.
    void closeDevice(std::int64_t id, Camera& camera);

    void create(const channel::Json& arguments, channel::MethodResult result);
    void initialise(std::int64_t id, Camera& camera, Result result);
    void moveTo(std::int64_t id, Camera& camera, const channel::Json& arguments, Result result);
    void takePicture(Camera& camera, Result result);
    void startRecording(Camera& camera, Result result);
    void stopRecording(Camera& camera, Result result);
    void setMode(Camera& camera, const channel::MethodCall& call, Result result);
    void openDevice(std::int64_t id, Camera& camera);
    std::optional<CameraDescription> cameraNamed(const channel::Json& arguments) const;

    const TwTextureRegistrar* textures_;
    SourceFactory sourceFactory_;
    std::unique_ptr<CaptureDeviceSource> source_;
    // The initialisations under way, by camera.
    std::map<std::int64_t, Result> initialising_;
    std::map<std::int64_t, Camera> cameras_;
    std::int64_t lastCamera_ = 0;
    std::optional<channel::EventSink> events_;
};

}  // namespace tarnwell::plugins
