#pragma once

#include <QFuture>
#include <optional>

#include "quillmere/src/core/i_media_libraries.h"

namespace tarnwell {

// The media libraries through their plug-in ("tarnwell/media_libs"), asked once per process:
// every later call gets the first answer.
class MediaLibrariesService final : public quillmere::IMediaLibraries {
public:
    [[nodiscard]] QCoro::Task<std::optional<unsigned long>> ensureInitialized() override;

    // Forgets the answer (tests start each case afresh).
    static void resetForTests();

private:
    [[nodiscard]] static QCoro::Task<std::optional<unsigned long>> askPlugin();
};

}  // namespace tarnwell
