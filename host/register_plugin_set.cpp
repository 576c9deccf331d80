/*
 * Holds the table of native plug-ins and walks it to register them with an engine. The walk takes
 * a lookup from name to registrar, so it does not depend on where registrars come from; the
 * overload for an engine supplies a lookup that asks that engine.
 */
#include "register_plugin_set.h"

#include "audio_playback/audio_playback_plugin.h"
#include "camera/camera_plugin.h"
#include "connectivity/connectivity_plugin.h"
#include "detached_web_window/detached_web_window_plugin.h"
#include "fast_video_thumbnail/fast_video_thumbnail_plugin.h"
#include "firebase_core/firebase_core_plugin.h"
#include "inline_web_view/inline_web_view_plugin.h"
#include "keyring_storage/keyring_storage_plugin.h"
#include "library_saver/library_saver_plugin.h"
#include "location/location_plugin.h"
#include "media_libs/media_libs_plugin.h"
#include "media_video_output/media_video_output_plugin.h"
#include "metadata_exif/metadata_exif_plugin.h"
#include "permissions/permissions_plugin.h"
#include "sqlcipher_libs/sqlcipher_libs_plugin.h"
#include "url_opener/url_opener_plugin.h"
#include "volume/volume_plugin.h"

// The size is part of the type, here and in the header, and must change with the entries: an
// eighteenth entry would not compile, while a missing one would leave a last entry of null
// pointers for the loop to call.
const std::array<PluginEntry, 17> kPluginSet = {{
    {"audio_playback", AudioPlaybackPluginRegisterWithRegistrar},
    {"camera", CameraPluginRegisterWithRegistrar},
    {"connectivity", ConnectivityPluginRegisterWithRegistrar},
    {"detached_web_window", DetachedWebWindowPluginRegisterWithRegistrar},
    {"fast_video_thumbnail", FastVideoThumbnailPluginRegisterWithRegistrar},
    {"firebase_core", FirebaseCorePluginRegisterWithRegistrar},
    {"inline_web_view", InlineWebViewPluginRegisterWithRegistrar},
    {"keyring_storage", KeyringStoragePluginRegisterWithRegistrar},
    {"library_saver", LibrarySaverPluginRegisterWithRegistrar},
    {"location", LocationPluginRegisterWithRegistrar},
    {"media_libs", MediaLibsPluginRegisterWithRegistrar},
    {"media_video_output", MediaVideoOutputPluginRegisterWithRegistrar},
    {"metadata_exif", MetadataExifPluginRegisterWithRegistrar},
    {"permissions", PermissionsPluginRegisterWithRegistrar},
    {"sqlcipher_libs", SqlcipherLibsPluginRegisterWithRegistrar},
    {"url_opener", UrlOpenerPluginRegisterWithRegistrar},
    {"volume", VolumePluginRegisterWithRegistrar},
}};

void RegisterPluginSet(const RegistrarLookup& registrarFor) {
    for (const PluginEntry& plugin : kPluginSet) {
        plugin.registerWithRegistrar(registrarFor(plugin.registrationName));
    }
}

void RegisterPluginSet(TwEngine* engine) {
    // A lambda converts to RegistrarLookup but not to TwEngine*, so this calls the overload above
    // and not itself. The lookup is used only during the call, so the engine pointer is not kept.
    RegisterPluginSet([engine](const char* registrationName) {
        return TwEngineGetPluginRegistrar(engine, registrationName);
    });
}
