#pragma once

#include <array>

// The plug-ins' registration names, in the order the program must register them.
inline constexpr std::array<const char*, 17> kPluginNamesInOrder = {
    "audio_playback",
    "camera",
    "connectivity",
    "detached_web_window",
    "fast_video_thumbnail",
    "firebase_core",
    "inline_web_view",
    "keyring_storage",
    "library_saver",
    "location",
    "media_libs",
    "media_video_output",
    "metadata_exif",
    "permissions",
    "sqlcipher_libs",
    "url_opener",
    "volume",
};
