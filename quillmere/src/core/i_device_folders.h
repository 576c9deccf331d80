#pragma once

#include <QString>
#include <optional>

namespace quillmere {

// The device's folders that media and exports go to.
class IDeviceFolders {
public:
    virtual ~IDeviceFolders() = default;

    // The application's folder for files that need not last; it exists.
    virtual QString temporaryFolder() const = 0;
    // The user's downloads folder, nothing when the platform has none.
    virtual std::optional<QString> downloadsFolder() const = 0;
};

}  // namespace quillmere
