/*
 * Runs the start-up steps one after another as a coroutine, and turns the first failure into a
 * message and an exit request. run walks the list of step names and awaits runStep for each index;
 * an exception from a step is the only sign of failure. The support folder found in one step is
 * used by the later ones, and its lock stays with the StartUp object. A folder held by another
 * instance takes a separate way out, through a notice instead of the plain failure message.
 */
#include "start_up.h"

#include <QDir>
#include <QMessageBox>
#include <cstdio>
#include <memory>

#include "core/config/map_constants.h"
#include "core/data/datasource/remote/api_constants.h"
#include "core/error/exception.h"
#include "core/platform/platform.h"
#include "core/platform/platform_channel.h"
#include "core/platform/support_folder.h"
#include "core/presentation/app/app.h"
#include "core/presentation/app/connectivity_changes.h"
#include "core/presentation/assets/app_assets.h"
#include "core/presentation/theme/app_fonts.h"
#include "core/utils/device_info.h"
#include "core/utils/dot_env.h"
#include "core/utils/persisted_state_store.h"
#include "core/utils/shared_preferences.h"
#include "features/form/domain/form_engine_manager.h"
#include "root_state_holders.h"
#include "service_locator.h"
#include "settings/app_settings_helper.h"
#include "tarnwell/app_build_settings.h"

namespace tarnwell {

namespace {

// A name's position is the index that runStep switches on, so "support folder" at 3 belongs to
// case 3. Names and cases have to be moved together; an index without a case falls to the default
// and counts as done.
const char* const kSteps[] = {"UI binding",       "Firebase",        "package information",
                              "support folder",   "persisted state", "basemap selection",
                              "environment file", "service locator", "device information",
                              "forms engine",     "root view"};

Json firebaseOptions() {
    using namespace build_settings;
    return Json{{"apiKey", kFirebaseApiKey},
                {"appId", kFirebaseAppId},
                {"messagingSenderId", kFirebaseMessagingSenderId},
                {"projectId", kFirebaseProjectId},
                {"authDomain", kFirebaseAuthDomain},
                {"storageBucket", kFirebaseStorageBucket}};
}

// Rethrows the stored exception to learn its type. The pointer must not be null, which run makes
// sure of before calling; the last handler gives even a thrown non-exception a text.
QString reasonOf(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Exception& error) {
        return error.toString();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("an unknown error");
    }
}

}  // namespace

StartUp::StartUp(Host host) : host_(std::move(host)) {
}

QCoro::Task<bool> StartUp::run(std::function<void(const QString& step)> observer) {
    for (int index = 0; index < int(std::size(kSteps)); ++index) {
        const QString step = QString::fromLatin1(kSteps[index]);
        if (observer) {
            observer(step);
        }
        std::exception_ptr failure;
        try {
            co_await runStep(index);
        } catch (...) {
            failure = std::current_exception();
        }
        // Tested before the general failure, because a held folder also arrives as an exception
        // and would otherwise end with the plain failure code and no notice.
        if (failure && secondStart_) {
            refuseSecondStart();
            co_return false;
        }
        if (failure) {
            fail(step, reasonOf(failure));
            co_return false;
        }
    }
    co_return true;
}

QCoro::Task<void> StartUp::runStep(int index) {
    switch (index) {
        case 0:
            // The engine has the toolkit running before it starts the module.
            break;
        case 1: {
            const std::string method = "initializeApp";
            co_await PlatformChannel("tarnwell/firebase_core").invoke(method, firebaseOptions());
            break;
        }
        case 2:
            AppSettingsHelper::init(Platform::current());
            break;
        case 3:
            // Has to come before the persisted state and basemap steps, which read supportFolder_,
            // and the lock is taken here so that neither touches a folder another instance holds.
            supportFolder_ = SupportFolder::resolve(Platform::current());
            holdSupportFolder();
            break;
        case 4: {
            // Lives for the process: state holders keep writing to it.
            static std::unique_ptr<PersistedStateStore> store;
            store = std::make_unique<PersistedStateStore>(supportFolder_);
            PersistedStateStore::install(store.get());
            break;
        }
        case 5:
            SharedPreferences::instance().load(supportFolder_);
            co_await MapConstants::initBasemapSelection();
            break;
        case 6:
            // Read from the asset folder, unlike the persisted state and preferences, which live
            // in the support folder.
            DotEnv::instance().load(QDir(host_.assetFolder).filePath(DotEnv::kFileName));
            ApiConstants::checkApiBaseUrl();
            break;
        case 7:
            service_locator::init();
            break;
        case 8:
            DeviceInfo::init(Platform::current());
            break;
        case 9:
            // Not waited for: it cannot stop start-up.
            FormEngineManager::getAny();
            break;
        case 10:
            // Set first, because the next line asks AppAssets for the path of the fonts, and these
            // are loaded before the root view is made.
            AppAssets::setFolder(host_.assetFolder);
            AppFonts::load(AppAssets::path(QStringLiteral("fonts")));
            host_.showRootView(new App(&provideRootStateHolders));
            // After the root view, whose listener takes the first results.
            ConnectivityChanges::instance().listenToPlatform();
            break;
        default:
            break;
    }
}

void StartUp::holdSupportFolder() {
    // A repeated run on the same object keeps the lock it already has instead of competing with
    // itself for the folder.
    if (folderLock_ && folderLock_->isLocked()) {
        return;
    }
    folderLock_ = std::make_unique<SupportFolderLock>(supportFolder_);
    // On failure the lock object stays in folderLock_, since refuseSecondStart asks it for the
    // holder's process id. The flag is set before the throw so that run can tell this failure from
    // others.
    if (!folderLock_->tryLock()) {
        secondStart_ = true;
        throw Exception(QStringLiteral("another instance holds the support folder ")
                        + supportFolder_);
    }
}

void StartUp::refuseSecondStart() {
    std::fprintf(stderr,
                 "Tarnwell is already running with the support folder %s (process %lld); this "
                 "start ends.\n",
                 qPrintable(QDir::toNativeSeparators(supportFolder_)),
                 static_cast<long long>(folderLock_->holderProcessId()));
    std::fflush(stderr);
    // Shown without blocking: run returns false while the notice is still open, and the box
    // deletes itself when closed.
    auto* notice = new QMessageBox(QMessageBox::Information, kAlreadyRunningTitle,
                                   kAlreadyRunningText, QMessageBox::Ok);
    notice->setObjectName(QStringLiteral("alreadyRunningNotice"));
    notice->setAttribute(Qt::WA_DeleteOnClose);
    // Holds a copy of the callback rather than this object, so closing the notice does not depend
    // on the StartUp still being alive.
    QObject::connect(notice, &QMessageBox::finished, notice,
                     [requestExit = host_.requestExit] { requestExit(kAlreadyRunningExitCode); });
    notice->show();
}

void StartUp::fail(const QString& step, const QString& reason) {
    std::fprintf(stderr, "Tarnwell could not start: the %s step failed: %s\n", qPrintable(step),
                 qPrintable(reason));
    // The message is flushed before the host is asked to end the process, so it is out whatever
    // the host does next.
    std::fflush(stderr);
    host_.requestExit(kFailedExitCode);
}

}  // namespace tarnwell
