/*
 * Translates between the channel's texts and the camera enums, and works out preview sizes. The
 * lookups search small constant tables, so an unknown or differently cased text gives an empty
 * optional and the caller chooses the error. Lens texts go both ways through one table, which
 * keeps the two directions in step.
 */
#include "camera_description.h"

#include <array>
#include <utility>

namespace tarnwell::plugins {

namespace {

template <typename Value, size_t count>
std::optional<Value> lookUp(const std::array<std::pair<const char*, Value>, count>& names,
                            const std::string& name) {
    for (const auto& [text, value] : names) {
        if (name == text) {
            return value;
        }
    }
    return std::nullopt;
}

constexpr std::array<std::pair<const char*, Lens>, 3> kLenses = {
    {{"front", Lens::front}, {"back", Lens::back}, {"external", Lens::external}}};

}  // namespace

std::string lensName(Lens lens) {
    for (const auto& [text, value] : kLenses) {
        if (value == lens) {
            return text;
        }
    }
    // Each Lens enumerator is in the table, so this serves just a value outside the enum's names.
    return "external";
}

std::optional<Lens> lensOf(const std::string& name) {
    return lookUp(kLenses, name);
}

std::optional<ResolutionPreset> resolutionPresetOf(const std::string& name) {
    constexpr std::array<std::pair<const char*, ResolutionPreset>, 6> kPresets = {{
        {"low", ResolutionPreset::low},
        {"medium", ResolutionPreset::medium},
        {"high", ResolutionPreset::high},
        {"veryHigh", ResolutionPreset::veryHigh},
        {"ultraHigh", ResolutionPreset::ultraHigh},
        {"max", ResolutionPreset::max},
    }};
    return lookUp(kPresets, name);
}

std::optional<int> presetHeight(ResolutionPreset preset) {
    // Without a default label a compiler can warn when a new preset has no case.
    switch (preset) {
        case ResolutionPreset::low:
            return 240;
        case ResolutionPreset::medium:
            return 480;
        case ResolutionPreset::high:
            return 720;
        case ResolutionPreset::veryHigh:
            return 1080;
        case ResolutionPreset::ultraHigh:
            return 2160;
        case ResolutionPreset::max:
            break;
    }
    // Reached for max: no limit, so previewSizeOf returns the frame unchanged.
    return std::nullopt;
}

QSize previewSizeOf(QSize frame, ResolutionPreset preset) {
    const std::optional<int> lines = presetHeight(preset);
    // Frames are not enlarged, and a height of zero or less leaves before the division.
    if (!lines || frame.height() <= *lines || frame.height() <= 0) {
        return frame;
    }
    // Multiplying first keeps the integer division from losing the proportions. A 1920x1080 frame
    // under medium gives 1920 * 480 / 1080 = 853, which is then made even: 852x480.
    const int width = frame.width() * *lines / frame.height();
    return {width - width % 2, *lines - *lines % 2};
}

std::optional<FlashMode> flashModeOf(const std::string& name) {
    // auto is a C++ keyword, so the enumerator is called automatic while the channel's text stays
    // "auto".
    constexpr std::array<std::pair<const char*, FlashMode>, 4> kModes = {{
        {"off", FlashMode::off},
        {"auto", FlashMode::automatic},
        {"always", FlashMode::always},
        {"torch", FlashMode::torch},
    }};
    return lookUp(kModes, name);
}

std::optional<ExposureMode> exposureModeOf(const std::string& name) {
    constexpr std::array<std::pair<const char*, ExposureMode>, 2> kModes = {
        {{"auto", ExposureMode::automatic}, {"locked", ExposureMode::locked}}};
    return lookUp(kModes, name);
}

std::optional<FocusMode> focusModeOf(const std::string& name) {
    constexpr std::array<std::pair<const char*, FocusMode>, 2> kModes = {
        {{"auto", FocusMode::automatic}, {"locked", FocusMode::locked}}};
    return lookUp(kModes, name);
}

}  // namespace tarnwell::plugins
