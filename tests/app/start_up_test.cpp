/*
 * Runs the application's whole start-up against a fake platform, a fake keyring and a Firebase
 * handler on an in-process message router, with temporary folders for settings and assets. The
 * tests record the step names that StartUp reports, the root views it hands over and the exit
 * codes it asks for, and compare them with the state left in process-wide singletons. Because
 * those singletons outlive a test, the fixture clears them before and after each one. The last
 * part runs one test body over a table of failures, each of which spoils a single thing in the
 * otherwise working setup.
 */
#include "start_up.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/analytics/i_analytics_service.h"
#include "core/config/map_constants.h"
#include "core/platform/platform.h"
#include "core/platform/platform_channel.h"
#include "core/presentation/app/connectivity_changes.h"
#include "core/services/encryption/i_encryption_service.h"
#include "core/utils/device_info.h"
#include "core/utils/dot_env.h"
#include "core/utils/persisted_state_store.h"
#include "core/utils/secure_storage.h"
#include "core/utils/service_locator.h"
#include "core/utils/shared_preferences.h"
#include "message_router.h"
#include "service_locator.h"
#include "settings/app_settings_helper.h"
#include "support/fake_keyring_plugin.h"
#include "support/fake_platform.h"
#include "support/printers.h"
#include "tarnwell/app_build_settings.h"
#include "tarnwell_channel/method_channel.h"
#include "task_outcome.h"
#include "test_deadline.h"

namespace tarnwell {
namespace {

using channel::Json;
using channel::MethodCall;
using channel::MethodChannel;
using channel::MethodResult;
using testing::FakeKeyringPlugin;
using testing::FakePlatform;
using testing::finish;
using ::testing::HasSubstr;

// The names must match those StartUp reports, in the same order. The position counts too: the
// second-start test takes the first four as the steps up to the support folder.
const QStringList kSteps = {"UI binding",       "Firebase",        "package information",
                            "support folder",   "persisted state", "basemap selection",
                            "environment file", "service locator", "device information",
                            "forms engine",     "root view"};

class StartUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(roaming_.isValid());
        ASSERT_TRUE(assets_.isValid());
        // The support folder lies under this temporary folder, at CompanyName/ProductName from the
        // strings below, so no test touches the settings of the real user.
        platform_->roamingFolder = roaming_.path();
        platform_->setVersionString("CompanyName", "Kestrane Solutions");
        platform_->setVersionString("ProductName", "Tarnwell");
        platform_->setVersionString("ProductVersion", "1.0.46+46");
        platform_->device = WindowsDeviceRecord{"Windows 11 Pro", "23H2"};
        Platform::setCurrent(platform_);
        PlatformChannel::setMessenger(router_.messenger());
        resetProcessState();
        // Stands in for the Firebase plug-in. The flags are read when the call arrives, so a test
        // can set them after SetUp; holding takes precedence over the error.
        MethodChannel(router_.messenger(), "tarnwell/firebase_core")
            .setMethodCallHandler([this](const MethodCall& call, MethodResult result) {
                firebaseCalls_.push_back(call);
                if (holdFirebase_) {
                    // Keeps the reply open by moving it out of the handler, so the test decides
                    // when the Firebase step gets its answer.
                    heldFirebase_.emplace(std::move(result));
                } else if (firebaseError_) {
                    result.error("no-app", "Firebase is not configured");
                } else {
                    result.success(call.arguments);
                }
            });
        // The failure cases overwrite or remove this file. Its build_id is what done() looks for
        // to tell that the environment file has been loaded.
        writeAsset(DotEnv::kFileName, "api_base_url=http://127.0.0.1:9/api/\nbuild_id=b-17\n");
    }

    void TearDown() override {
        // The reset comes first, while the fake platform and the messenger are still installed for
        // whatever is being taken down.
        resetProcessState();
        PlatformChannel::setMessenger(nullptr);
        Platform::setCurrent(nullptr);
    }

    // Puts the singletons that start-up fills back to their empty state. A value left over would
    // make done() report a step that has not run yet, and a filled service locator would make the
    // next registration fail as "already registered".
    static void resetProcessState() {
        sl().reset();
        ConnectivityChanges::instance().stopListening();
        SecureStorage::setInstance(nullptr);
        SharedPreferences::instance().unload();
        DotEnv::instance().loadFromText({});
        PersistedStateStore::install(nullptr);
        AppSettingsHelper::reset();
        DeviceInfo::model.clear();
        DeviceInfo::osVersion.clear();
    }

    QString supportFolder() const { return roaming_.path() + "/Kestrane Solutions/Tarnwell"; }

    // Returns void because the fatal ASSERT macros need it; a failed one leaves this helper, not
    // the calling test.
    void writeAsset(const QString& name, const QByteArray& content) {
        QFile file(QDir(assets_.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Creates the support folder itself, so a file can be in place before start-up runs. After
    // this call the "folder" fact in done() no longer shows that the step has run.
    void writeSupportFile(const QString& name, const QByteArray& content) {
        ASSERT_TRUE(QDir().mkpath(supportFolder()));
        QFile file(QDir(supportFolder()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // The host's callbacks record instead of acting: the view becomes owned by rootViews_, and an
    // exit request is noted without ending the test program. They capture the fixture, so the
    // StartUp must not be used after it.
    StartUp makeStartUp() {
        return StartUp(StartUp::Host{assets_.path(),
                                     [this](QWidget* view) { rootViews_.emplace_back(view); },
                                     [this](int code) {
                                         exitCodes_.push_back(code);
                                     }});
    }

    // Runs start-up, noting each step's name as it begins.
    bool run() {
        // The StartUp ends with this call; tests that need it alive afterwards make their own.
        StartUp startUp = makeStartUp();
        return finish(startUp.run([this](const QString& step) { steps_ << step; }));
    }

    // What the earlier steps have left behind, in step order.
    std::string done() const {
        // Each fact is read from the state itself, not from the reported step names, so a step
        // that is announced but has not done its work shows up as a missing fact. The UI binding
        // and the forms engine have no fact here.
        QStringList facts;
        if (!firebaseCalls_.empty()) {
            facts << "firebase";
        }
        // SetUp's "1.0.46+46" gives this version once it is read; after a reset the field is
        // "Unknown".
        if (AppSettingsHelper::packageInfo().version == QStringLiteral("1.0.46")) {
            facts << "package";
        }
        if (QDir(supportFolder()).exists()) {
            facts << "folder";
        }
        if (PersistedStateStore::installed() != nullptr) {
            facts << "state store";
        }
        if (SharedPreferences::instance().isLoaded()) {
            facts << "settings";
        }
        if (DotEnv::instance().value(DotEnv::kBuildId)) {
            facts << "env";
        }
        if (sl().isRegistered<IAnalyticsService>()) {
            facts << "locator";
        }
        if (DeviceInfo::model == QStringLiteral("Windows 11 Pro")) {
            facts << "device";
        }
        if (!rootViews_.empty()) {
            facts << "root view";
        }
        return facts.join(QStringLiteral(", ")).toStdString();
    }

    QTemporaryDir roaming_;
    QTemporaryDir assets_;
    std::shared_ptr<FakePlatform> platform_ = std::make_shared<FakePlatform>();
    // Declared before keyring_, whose initialiser takes the messenger from it; members are built
    // in this order and destroyed in reverse.
    engine::MessageRouter router_;
    FakeKeyringPlugin keyring_{router_.messenger()};
    std::vector<MethodCall> firebaseCalls_;
    bool holdFirebase_ = false;
    bool firebaseError_ = false;
    std::optional<MethodResult> heldFirebase_;
    QStringList steps_;
    std::vector<std::unique_ptr<QWidget>> rootViews_;
    std::vector<int> exitCodes_;
};

TEST_F(StartUpTest, RunsEveryStepInOrderEachAfterTheOneBeforeHasFinished) {
    std::vector<std::string> before;
    StartUp startUp = makeStartUp();
    // The callback comes as a step begins, so done() at that moment shows what the earlier steps
    // finished. A step that started too early would lack a fact in its line.
    EXPECT_TRUE(finish(startUp.run([&](const QString& step) {
        steps_ << step;
        before.push_back(step.toStdString() + ": " + done());
    })));

    EXPECT_EQ(steps_, kSteps);
    // A step's own fact first appears in the line of the step after it: "state store" is absent at
    // "persisted state" and present at "basemap selection". The settings are loaded during the
    // basemap step, and the last two lines list the same facts because the forms engine leaves
    // none.
    const std::vector<std::string> expected = {
        "UI binding: ",
        "Firebase: ",
        "package information: firebase",
        "support folder: firebase, package",
        "persisted state: firebase, package, folder",
        "basemap selection: firebase, package, folder, state store",
        "environment file: firebase, package, folder, state store, settings",
        "service locator: firebase, package, folder, state store, settings, env",
        "device information: firebase, package, folder, state store, settings, env, locator",
        "forms engine: firebase, package, folder, state store, settings, env, locator, device",
        "root view: firebase, package, folder, state store, settings, env, locator, device",
    };
    EXPECT_EQ(before, expected);

    ASSERT_EQ(rootViews_.size(), 1u);
    EXPECT_EQ(rootViews_.front()->objectName(), QStringLiteral("app"));
    EXPECT_TRUE(exitCodes_.empty());
    EXPECT_EQ(DotEnv::instance().value(DotEnv::kApiBaseUrl),
              QStringLiteral("http://127.0.0.1:9/api/"));
}

TEST_F(StartUpTest, ForgetsTheBasemapChosenInAnEarlierRun) {
    // The second key is there to show that only the basemap choice is dropped and the other
    // settings survive.
    writeSupportFile(SharedPreferences::kFileName,
                     R"({"selected_base_map": "street", "registration_code": "RC-1"})");
    ASSERT_TRUE(run());
    EXPECT_FALSE(SharedPreferences::instance().containsKey(MapConstants::kSelectedBaseMap));
    EXPECT_EQ(SharedPreferences::instance().getString(QStringLiteral("registration_code")),
              QStringLiteral("RC-1"));
    // With no stored choice the map falls back to the satellite layer, although "street" was
    // saved.
    EXPECT_EQ(MapConstants::tileLayer().provider, MapConstants::satellite());

    // Read back from disk, because a key removed only in memory would return at the next start.
    QFile file(QDir(supportFolder()).filePath(SharedPreferences::kFileName));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("selected_base_map"));
}

// A settings file that cannot be read is kept aside, and the application starts as after a
// fresh install instead of refusing every later start.
TEST_F(StartUpTest, StartsWithEmptySettingsWhenTheirFileIsDamaged) {
    const struct {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"empty", ""},
        {"truncated", R"({"registration_code": "RC-1", "erp_instance_co)"},
        {"binary", QByteArray::fromHex("89504e470d0a1a0a0000000d49484452ff00fe")},
    };
    for (const auto& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        // Each case has to begin like a fresh install. Without removing the folder, the file set
        // aside by the case before would be counted again, and without clearing the views their
        // number would grow past one.
        resetProcessState();
        QDir(supportFolder()).removeRecursively();
        rootViews_.clear();
        writeSupportFile(SharedPreferences::kFileName, damaged.content);

        ::testing::internal::CaptureStderr();
        const bool started = run();
        // Ends the capture before the checks, so that their failure messages are not swallowed and
        // can quote the log.
        const std::string log = ::testing::internal::GetCapturedStderr();

        EXPECT_TRUE(started) << log;
        EXPECT_TRUE(exitCodes_.empty());
        EXPECT_EQ(rootViews_.size(), 1u);
        EXPECT_FALSE(
            SharedPreferences::instance().containsKey(QStringLiteral("registration_code")));
        // The name carries a UTC time stamp, eight digits, T, six digits and Z, so the test looks
        // for the pattern and checks the form afterwards.
        const QStringList aside =
            QDir(supportFolder())
                .entryList({QStringLiteral("shared_preferences.json.damaged-*")}, QDir::Files);
        // Fatal, because the checks below index the first entry.
        ASSERT_EQ(aside.size(), 1) << aside.join(' ').toStdString();
        EXPECT_THAT(
            aside[0].toStdString(),
            ::testing::MatchesRegex(R"(shared_preferences\.json\.damaged-[0-9]{8}T[0-9]{6}Z)"));
        QFile kept(QDir(supportFolder()).filePath(aside[0]));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), damaged.content) << "the damaged file is kept as it was";
        // The log must mention the damage once, in a line that names the file set aside, so the
        // user can find it.
        const QStringList settingsLines =
            QString::fromStdString(log).split('\n').filter(QStringLiteral("settings store"));
        ASSERT_EQ(settingsLines.size(), 1) << log;
        EXPECT_THAT(settingsLines[0].toStdString(), HasSubstr(aside[0].toStdString()));
    }
}

// A second start on the support folder of a running one goes no further than the folder: it
// says so on standard error and in a notice, and asks to end only once the notice is closed.
TEST_F(StartUpTest, ASecondStartOnTheSameSupportFolderIsRefusedWithANotice) {
    // Held in a local for the whole test, unlike in run(), so the first start is still there when
    // the second one begins.
    StartUp first = makeStartUp();
    ASSERT_TRUE(finish(first.run()));
    StartUp second = makeStartUp();
    ::testing::internal::CaptureStderr();
    const bool started = finish(second.run([this](const QString& step) { steps_ << step; }));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(started);
    // A step is reported when it begins, so the support folder is listed although the start is
    // refused there.
    EXPECT_EQ(steps_, kSteps.mid(0, 4)) << "up to the support folder";
    EXPECT_THAT(log, HasSubstr("Tarnwell is already running with the support folder"));
    EXPECT_EQ(rootViews_.size(), 1u) << "the first start's root view only";

    // StartUp hands out no pointer to the notice, so it is found among the top-level windows by
    // its object name; hidden windows are passed over.
    QMessageBox* notice = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QStringLiteral("alreadyRunningNotice") && window->isVisible()) {
            notice = qobject_cast<QMessageBox*>(window);
        }
    }
    ASSERT_NE(notice, nullptr) << "the notice for the user";
    EXPECT_EQ(notice->windowTitle(), StartUp::kAlreadyRunningTitle);
    EXPECT_TRUE(exitCodes_.empty()) << "no end before the notice is closed";
    notice->button(QMessageBox::Ok)->click();
    // The exit request may come after the click returns, so the event loop runs until it arrives
    // or the test's time is used up.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !exitCodes_.empty(); },
                                tarnwell::testing::remainingTestWaitMs()));
    EXPECT_EQ(exitCodes_, std::vector<int>{StartUp::kAlreadyRunningExitCode});
}

TEST_F(StartUpTest, InitialisesFirebaseOnceWithTheBuildOptionsInOrder) {
    ASSERT_TRUE(run());
    ASSERT_EQ(firebaseCalls_.size(), 1u);
    EXPECT_EQ(firebaseCalls_[0].method, "initializeApp");
    using namespace build_settings;
    const Json expected = {{"apiKey", kFirebaseApiKey},
                           {"appId", kFirebaseAppId},
                           {"messagingSenderId", kFirebaseMessagingSenderId},
                           {"projectId", kFirebaseProjectId},
                           {"authDomain", kFirebaseAuthDomain},
                           {"storageBucket", kFirebaseStorageBucket}};
    // Comparing the dumped texts checks the order in which the options are written as well as
    // their values.
    EXPECT_EQ(firebaseCalls_[0].arguments.dump(), expected.dump());
}

TEST_F(StartUpTest, WaitsForAStepThatHasNotAnsweredYet) {
    holdFirebase_ = true;
    StartUp startUp = makeStartUp();
    // The coroutine starts at once and runs until it first has to wait. It is kept as a task and
    // not passed to finish(), which would wait for an answer that only this test can give.
    QCoro::Task<bool> running = startUp.run([this](const QString& step) { steps_ << step; });
    // The reply must have arrived before the checks and before it is answered below, since
    // heldFirebase_ is empty until then.
    ASSERT_TRUE(QTest::qWaitFor([&] { return heldFirebase_.has_value(); },
                                tarnwell::testing::remainingTestWaitMs()));

    // Nothing can go on until the plug-in answers.
    EXPECT_EQ(steps_, (QStringList{"UI binding", "Firebase"}));
    EXPECT_FALSE(running.isReady());
    EXPECT_TRUE(rootViews_.empty());

    holdFirebase_ = false;
    // Answering resumes the suspended run, and finish() then drives the remaining nine steps to
    // the end.
    heldFirebase_->success();
    EXPECT_TRUE(finish(std::move(running)));
    EXPECT_EQ(steps_, kSteps);
    EXPECT_EQ(rootViews_.size(), 1u);
}

TEST_F(StartUpTest, ARunThatSucceedsLeavesTheEncryptionServiceToFinishOnItsOwn) {
    ASSERT_TRUE(run());
    // Registration started the creation; start-up did not wait for it.
    finish(sl().waitUntilReady<IEncryptionService>());
    // The key and the initialisation vector are each looked up before they are written, so a
    // stored value is not replaced unseen. The exact log also shows that the pair was created
    // once.
    EXPECT_EQ(keyring_.callLog(),
              (std::vector<std::string>{"read ENCRYPTION_KEY", "write ENCRYPTION_KEY",
                                        "read ENCRYPTION_IV", "write ENCRYPTION_IV"}));
}

// Declared ahead because the two types need each other: FailureCase names the fixture in its
// arrange function, and the fixture takes FailureCase as its parameter.
class StartUpFailureTest;

// One way for a step to fail, and the step it stops at.
struct FailureCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::function<void(StartUpFailureTest&)> arrange;
    const char* step;
    // A fragment that must occur in the message on standard error, not the whole text.
    const char* reason;
};

// Lets the framework print a case by its name. It has to stay in the namespace of FailureCase to
// be found.
void PrintTo(const FailureCase& failure, std::ostream* stream) {
    *stream << failure.name;
}

// The helpers are public because the table's lambdas call them from outside the class, where the
// inherited protected members are out of reach.
class StartUpFailureTest : public StartUpTest, public ::testing::WithParamInterface<FailureCase> {
public:
    void removeAsset(const QString& name) { QFile::remove(QDir(assets_.path()).filePath(name)); }
    void writeEnvironment(const QByteArray& content) { writeAsset(DotEnv::kFileName, content); }
    void failFirebase() { firebaseError_ = true; }
    // An empty handler takes away the one from SetUp, so the call meets no plug-in at all, as
    // opposed to one that answers with an error.
    void removeFirebase() {
        MethodChannel(router_.messenger(), "tarnwell/firebase_core").setMethodCallHandler({});
    }
    void hideDeviceRecord() { platform_->device.reset(); }
};

TEST_P(StartUpFailureTest, EndsAtTheFailingStepWithAMessageAndAnExitRequest) {
    const FailureCase& failure = GetParam();
    // Runs after SetUp has built a setup that would start, so the failure comes from this one
    // change.
    failure.arrange(*this);

    ::testing::internal::CaptureStderr();
    const bool started = run();
    const std::string errors = ::testing::internal::GetCapturedStderr();

    EXPECT_FALSE(started);
    const QString step = QString::fromLatin1(failure.step);
    // Fatal, because last() needs a list that is not empty.
    ASSERT_TRUE(steps_.contains(step));
    EXPECT_EQ(steps_.last(), step) << "later steps ran";
    EXPECT_THAT(errors, HasSubstr(std::string("Tarnwell could not start: the ") + failure.step
                                  + " step failed: "));
    EXPECT_THAT(errors, HasSubstr(failure.reason));
    // One request only: a failing start must not ask to end twice.
    EXPECT_EQ(exitCodes_, std::vector<int>{StartUp::kFailedExitCode});
    // Zero would tell the caller of the program that the start had succeeded.
    EXPECT_NE(StartUp::kFailedExitCode, 0);
    EXPECT_TRUE(rootViews_.empty());
}

// Covers failures at four steps. "RegistrationTwice" fills the service locator beforehand, so
// start-up's own registration is the second one and is refused.
INSTANTIATE_TEST_SUITE_P(
    Steps, StartUpFailureTest,
    ::testing::Values(
        FailureCase{"EnvironmentFileMissing",
                    [](StartUpFailureTest& test) { test.removeAsset(DotEnv::kFileName); },
                    "environment file", "is missing"},
        FailureCase{"EnvironmentFileEmpty",
                    [](StartUpFailureTest& test) { test.writeEnvironment(""); }, "environment file",
                    "is empty"},
        FailureCase{"FirebaseAnswersAnError", [](StartUpFailureTest& test) { test.failFirebase(); },
                    "Firebase", "PlatformException(no-app, Firebase is not configured)"},
        FailureCase{"FirebasePluginMissing",
                    [](StartUpFailureTest& test) { test.removeFirebase(); }, "Firebase",
                    "MissingPluginException"},
        FailureCase{"BaseAddressOfAnotherScheme",
                    [](StartUpFailureTest& test) {
                        // A well-formed address whose scheme is neither http nor https.
                        test.writeEnvironment("api_base_url=ftp://127.0.0.1/api/\n");
                    },
                    "environment file", "is not an http or https address"},
        FailureCase{"BaseAddressWithoutAScheme",
                    [](StartUpFailureTest& test) {
                        // A host and port alone are refused; no scheme is assumed.
                        test.writeEnvironment("api_base_url=127.0.0.1:9/api/\n");
                    },
                    "environment file", "is not an http or https address"},
        FailureCase{"BaseAddressWithAnUnbalancedQuote",
                    [](StartUpFailureTest& test) {
                        // The opening quote is never closed, and the value must be refused instead
                        // of being taken as an address.
                        test.writeEnvironment("api_base_url=\"http://127.0.0.1:9/api/\n");
                    },
                    "environment file", "is not an http or https address"},
        FailureCase{"RegistrationTwice", [](StartUpFailureTest&) { service_locator::init(); },
                    "service locator", "already registered"},
        FailureCase{"DeviceRecordUnreadable",
                    [](StartUpFailureTest& test) { test.hideDeviceRecord(); }, "device information",
                    "no device record"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tarnwell
