/*
 * Collects the three device services into one struct by looking each up when called; a struct
 * already taken does not pick up later registrations.
 */
#include "quillmere/src/custom_widgets/media/media_saving_services.h"

#include "quillmere/src/core/i_device_folders.h"
#include "quillmere/src/core/i_exif_service.h"
#include "quillmere/src/core/i_gallery.h"
#include "quillmere/src/global/engine_services.h"

namespace quillmere {

MediaSavingServices MediaSavingServices::fromEngine() {
    return {EngineServices::find<IExifService>(), EngineServices::find<IGallery>(),
            EngineServices::find<IDeviceFolders>()};
}

}  // namespace quillmere
