#pragma once

#include "quillmere/src/core/i_device_folders.h"

namespace tarnwell {

// The forms engine's folders, on the current platform seam.
class DeviceFoldersService final : public quillmere::IDeviceFolders {
public:
    QString temporaryFolder() const override;
    std::optional<QString> downloadsFolder() const override;
};

}  // namespace tarnwell
