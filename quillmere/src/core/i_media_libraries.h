#pragma once

#include <QCoroTask>
#include <optional>

namespace quillmere {

// The platform's media libraries for video playback; the application gives the engine them over
// its media libraries plug-in's channel.
class IMediaLibraries {
public:
    virtual ~IMediaLibraries() = default;

    // Makes sure the libraries are loaded, once per process: the libmpv client API version in
    // the process, none when they cannot be loaded (videos then show no picture).
    [[nodiscard]] virtual QCoro::Task<std::optional<unsigned long>> ensureInitialized() = 0;
};

}  // namespace quillmere
