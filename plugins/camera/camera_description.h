#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <optional>
#include <string>

namespace tarnwell::plugins {

enum class Lens { front, back, external };

// One camera the plug-in offers: a device of the platform or a replayed feed.
struct CameraDescription {
    std::string name;
    Lens lens = Lens::external;
    int sensorOrientation = 0;  // degrees
    // What opens it: the platform device's id, or the feed's file.
    QByteArray deviceId;
    QString feedPath;

    bool operator==(const CameraDescription&) const = default;
};

std::string lensName(Lens lens);
std::optional<Lens> lensOf(const std::string& name);

enum class ResolutionPreset { low, medium, high, veryHigh, ultraHigh, max };

std::optional<ResolutionPreset> resolutionPresetOf(const std::string& name);
// The most lines a preset allows; none for max.
std::optional<int> presetHeight(ResolutionPreset preset);
// The size a frame of that size is shown at under the preset: as it is, or scaled down
// to the preset's lines, keeping its proportions and even sides.
QSize previewSizeOf(QSize frame, ResolutionPreset preset);

// What a camera is created with.
struct CaptureSettings {
    ResolutionPreset preset = ResolutionPreset::max;
    bool audio = false;
    std::optional<int> videoBitrate;  // bits per second
};

enum class FlashMode { off, automatic, always, torch };
enum class ExposureMode { automatic, locked };
enum class FocusMode { automatic, locked };

std::optional<FlashMode> flashModeOf(const std::string& name);
std::optional<ExposureMode> exposureModeOf(const std::string& name);
std::optional<FocusMode> focusModeOf(const std::string& name);

}  // namespace tarnwell::plugins
