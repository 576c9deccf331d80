#include "main.h"

#include <memory>

#include "core/data/datasource/db/tables/db.h"
#include "core/platform/platform_channel.h"
#include "core/platform/platform_textures.h"
#include "core/presentation/app/connectivity_changes.h"
#include "core/presentation/lifecycle/app_ending.h"
#include "core/utils/channel_crash_reporter.h"
#include "core/utils/crash_reporter.h"
#include "core/utils/service_locator.h"
#include "start_up.h"

namespace tarnwell {

namespace {

struct Module {
    ChannelCrashReporter crashReporter;
    std::unique_ptr<StartUp> startUp;
    QCoro::Task<bool> running;
};

std::unique_ptr<Module> module;

}  // namespace

int startModule(const TwModuleContext& context) {
    module = std::make_unique<Module>();
    PlatformChannel::setMessenger(context.messenger);
    PlatformTextures::setRegistrar(context.textures);
    CrashReporter::install(&module->crashReporter);
    module->startUp = std::make_unique<StartUp>(StartUp::Host{
        QString::fromUtf8(context.asset_folder),
        [host = context.host, setRootView = context.set_root_view](QWidget* rootView) {
            setRootView(host, rootView);
        },
        [host = context.host, requestExit = context.request_exit](int exitCode) {
            requestExit(host, exitCode);
        }});
    // Runs on from the event loop; it catches its own failures.
    module->running = module->startUp->run();
    return 0;
}

void shutDownModule() {
    // First, while the database and the services still answer: open forms are saved.
    AppEnding::instance().announce();
    // Now, not at the exit of the process: there the SQLite library shuts down before the
    // static holders made before its first opening let the database go.
    DB::close();
    sl().reset();
    ConnectivityChanges::instance().stopListening();
    CrashReporter::install(nullptr);
    PlatformChannel::setMessenger(nullptr);
    PlatformTextures::setRegistrar(nullptr);
    if (module && !module->running.isReady()) {
        // A start-up still waiting may yet resume: it must find its state alive.
        static_cast<void>(module.release());
        return;
    }
    module.reset();
}

}  // namespace tarnwell
