/*
 * Fills the service locator with the recipes for the core objects: state holders, the offline
 * database, network and sign-in clients, analytics and the device services. Nearly all of them are
 * made only when first looked up, so a recipe may itself use the locator or the platform. The
 * encryption service is the exception: it is registered as an asynchronous singleton and has to be
 * awaited before use. Device services go into two registries, the locator and the forms engine's
 * own, from one helper.
 */
#include <QGuiApplication>
#include <QWindow>

#include "core/analytics/analytics_service.h"
#include "core/data/datasource/db/offline/offline_database.h"
#include "core/data/datasource/remote/api_constants.h"
#include "core/data/datasource/remote/rest_api.h"
#include "core/domain/entities/entity.h"
#include "core/domain/usecases/run_transaction_use_case.h"
#include "core/platform/platform.h"
#include "core/platform/platform_channel.h"
#include "core/platform/platform_textures.h"
#include "core/presentation/notifier/mock_crash_sync_notifier.h"
#include "core/presentation/widgets/drawer/drawer_height_notifier.h"
#include "core/presentation/widgets/drawer_widget/drawer_bloc.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/cubit/item_state_control_cubit.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/cubit/split_screen_cubit.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/notifier/actionable_details_widget_notifier.h"
#include "core/presentation/widgets/window/window_cubit.h"
#include "core/services/device/camera_service.h"
#include "core/services/device/device_folders_service.h"
#include "core/services/device/exif_service.h"
#include "core/services/device/gallery_service.h"
#include "core/services/device/geolocation_service.h"
#include "core/services/device/keep_screen_awake_service.h"
#include "core/services/device/media_libraries_service.h"
#include "core/services/device/permission_service.h"
#include "core/services/device/video_output_service.h"
#include "core/services/device/video_thumbnail_service.h"
#include "core/services/encryption/encryption_service.h"
#include "core/utils/secure_storage.h"
#include "core/utils/service_locator.h"
#include "core/utils/shared_preferences.h"
#include "features/authentication/domain/usecases/get_authenticated_token_use_case.h"
#include "features/map/current_location/presentation/notifier/map_details_state_notifier.h"
#include "oauth_client/aad_oauth.h"
#include "oauth_client/azure_ad_auth_config.h"
#include "oauth_client/channel_cookie_store.h"
#include "oauth_client/channel_web_window_factory.h"
#include "oauth_client/get_oauth_config.h"
#include "oauth_client/secure_store_adapter.h"
#include "oauth_client/settings_store_adapter.h"
#include "quillmere/src/core/mpv_video_frame_grabber.h"
#include "quillmere/src/custom_widgets/file_dialog_picker.h"
#include "quillmere/src/global/engine_services.h"
#include "service_locator_functions.h"

namespace tarnwell {

namespace {

// The service is returned only after init() has finished, so whoever waits for the singleton never
// gets one that is half set up. An exception from init() leaves through the task and no service is
// handed out.
[[nodiscard]] QCoro::Task<std::shared_ptr<IEncryptionService>> createEncryptionService() {
    auto service = std::make_shared<EncryptionService>(SecureStorage::instance());
    co_await service->init();
    co_return service;
}

// The orientation of the application's window, the view every screen lays itself out in.
std::optional<QString> windowOrientation() {
    // The first visible window in Qt's list decides, and hidden ones are skipped. While no window
    // is shown, the answer is none rather than a guessed orientation.
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible()) {
            // A square window counts as landscape: 1280 by 800 and 900 by 900 give landscape, 800
            // by 1280 gives portrait.
            return window->width() >= window->height() ? QStringLiteral("landscape")
                                                       : QStringLiteral("portrait");
        }
    }
    return std::nullopt;
}

// The sign-in client on the module's platform services. Made at the first lookup, when the engine
// has handed the module its messenger.
oauth::OAuthPlatform signInPlatform() {
    // The secure store wraps the same SecureStorage::instance() that the encryption service is
    // built on. The data folder gets a function that looks variables up through the current
    // platform, not values copied beforehand.
    oauth::OAuthPlatform platform{
        .secureStore =
            std::make_shared<oauth::SecureStoreAdapter<ISecureStorage>>(SecureStorage::instance()),
        .settings = std::make_shared<oauth::SettingsStoreAdapter<SharedPreferences>>(
            SharedPreferences::instance()),
        .windows = std::make_shared<oauth::ChannelWebWindowFactory>(PlatformChannel::messenger()),
        .cookies = std::make_shared<oauth::ChannelCookieStore>(PlatformChannel::messenger()),
        .dataFolder = oauth::WebViewDataFolder(
            [](const QString& name) { return Platform::current().environmentVariable(name); }),
    };
    return platform;
}

// Interface is the type callers look up and has to be named at each call; Service must derive from
// it and be constructible without arguments. The two lambdas each make their own object, so state
// kept inside a service is not shared between the module and the forms engine. Whatever both sides
// must see has to live outside the service object.
template <typename Interface, typename Service>
void registerDeviceService(ServiceLocator& locator) {
    locator.registerLazySingleton<Interface>([] { return std::make_shared<Service>(); });
    // The forms engine cannot reach the module's locator: it gets the same kind from its own.
    quillmere::EngineServices::registerFactoryOnce<Interface>(
        [](const std::any&) { return std::make_shared<Service>(); });
}

// Position, permissions, keep-awake, folders, cameras with their textures, gallery, EXIF and the
// file-open dialog, for the module and the forms engine.
void registerDeviceServices(ServiceLocator& locator) {
    registerDeviceService<quillmere::IGeolocation, GeolocationService>(locator);
    registerDeviceService<quillmere::IPermissions, PermissionService>(locator);
    registerDeviceService<quillmere::IKeepScreenAwake, KeepScreenAwakeService>(locator);
    registerDeviceService<quillmere::IDeviceFolders, DeviceFoldersService>(locator);
    registerDeviceService<quillmere::ICameraService, CameraService>(locator);
    registerDeviceService<quillmere::IFrameTextures, PlatformTextures>(locator);
    registerDeviceService<quillmere::IGallery, GalleryService>(locator);
    registerDeviceService<quillmere::IExifService, ExifService>(locator);
    registerDeviceService<quillmere::IMediaLibraries, MediaLibrariesService>(locator);
    registerDeviceService<quillmere::IVideoOutputs, VideoOutputService>(locator);
    registerDeviceService<quillmere::IVideoThumbnailService, VideoThumbnailService>(locator);
    // When the thumbnail plug-in cannot make one, a frame libmpv shows.
    registerDeviceService<quillmere::IVideoFrameGrabber, quillmere::MpvVideoFrameGrabber>(locator);
    // Qt's own dialog widgets, the same on every desktop this runs on.
    registerDeviceService<quillmere::IFilePicker, quillmere::FileDialogPicker>(locator);
}

}  // namespace

// Has to run before the first lookup of these types. The order of the registrations does not
// matter: the lazy recipes resolve what they need when they run, and the encryption service is
// built without the locator.
void injectCoreServiceLocator() {
    ServiceLocator& locator = sl();
    // A factory, unlike the lazy singletons below: each lookup makes a new cubit, so two places
    // that look it up do not see each other's state. Code that must share one has to pass it on.
    locator.registerFactory<WindowCubit>([] { return std::make_shared<WindowCubit>(); });
    locator.registerFactory<ItemStateControlCubit>(
        [] { return std::make_shared<ItemStateControlCubit>(); });
    locator.registerLazySingleton<ActionableDetailsWidgetNotifier>(
        [] { return std::make_shared<ActionableDetailsWidgetNotifier>(); });
    locator.registerLazySingleton<SplitScreenCubit>(
        [] { return std::make_shared<SplitScreenCubit>(); });
    locator.registerLazySingleton<DrawerHeightNotifier>(
        [] { return std::make_shared<DrawerHeightNotifier>(); });
    locator.registerLazySingleton<MockCrashSyncNotifier>(
        [] { return std::make_shared<MockCrashSyncNotifier>(); });
    // One holder that every screen's drawer follows.
    locator.registerLazySingleton<DrawerBloc>([] { return std::make_shared<DrawerBloc>(); });
    // The function is handed over, not called, so registering does not open the database. The
    // opener waits for the encryption service by itself, which is why this line may stand before
    // that registration.
    locator.registerLazySingleton<OfflineDatabase>(&OfflineDatabase::openConnection);
    locator.registerLazySingleton<RunTransactionUseCase>(
        [] { return std::make_shared<RunTransactionUseCase>(); });
    // A plain get() is not enough here: callers first await waitUntilReady<IEncryptionService>(),
    // as DatabaseOpener::connectionSettings() does.
    locator.registerSingletonAsync<IEncryptionService>(&createEncryptionService);
    // The token use case is not registered in this function, so it must be in the locator by the
    // first lookup of the API. The base address is read at that same moment, once for the
    // singleton.
    locator.registerLazySingleton<RestApi<Entity>>([] {
        return std::make_shared<RestApi<Entity>>(sl().get<GetAuthenticatedTokenUseCase>(),
                                                 ApiConstants::apiBaseUrl());
    });
    // The configuration and the platform services are put together inside the lambda, so both are
    // read at the first sign-in lookup and stay with this one client.
    locator.registerLazySingleton<oauth::AadOAuth>([] {
        return std::make_shared<oauth::AadOAuth>(
            oauth::getOAuthConfig(oauth::AzureADAuthConfig::getConfig(), signInPlatform()));
    });
    // The orientation is passed as a function, not as a value, because the window may not exist
    // yet when the service is made and can be resized later.
    locator.registerLazySingleton<IAnalyticsService>(
        [] { return std::make_shared<AnalyticsService>(Platform::current(), &windowOrientation); });
    // The main map's last camera, kept for the whole run and shared by every map screen.
    locator.registerLazySingleton<MapDetailsStateNotifier>(
        [] { return std::make_shared<MapDetailsStateNotifier>(); });
    registerDeviceServices(locator);
}

}  // namespace tarnwell
