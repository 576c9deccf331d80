#pragma once

#include <memory>

namespace quillmere {

class IDeviceFolders;
class IExifService;
class IGallery;

// The device services a capture's save calls on.
struct MediaSavingServices {
    std::shared_ptr<IExifService> exif;
    std::shared_ptr<IGallery> gallery;
    std::shared_ptr<IDeviceFolders> folders;

    // The engine's, null where the host registered none.
    static MediaSavingServices fromEngine();
};

}  // namespace quillmere
