/*
 * Checks how RegistrationLocalStorage keeps one registration in the settings file that
 * SharedPreferences manages. The fixture points the process-wide settings at a temporary folder
 * and closes the storage's handle, so a test begins like a new process with nothing stored. Tests
 * run init, update or clear to completion, then read back through the static accessors, the raw
 * settings or the file on disk. Two states matter throughout: entries being present, and the store
 * having been opened in this process. The accessors need both.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <stdexcept>

#include "core/domain/i_registration_context.h"
#include "core/utils/dot_env.h"
#include "core/utils/shared_preferences.h"
#include "features/authentication/data/registration_local_storage.h"
#include "features/authentication/domain/usecases/clear_registration_local_storage_use_case.h"
#include "features/authentication/features/registration/domain/entities/registration.h"
#include "task_outcome.h"

namespace tarnwell::testing {
namespace {

using Storage = RegistrationLocalStorage;

// The ten entries that clear removes; the three map view entries below survive it. A new entry
// written by init must join one of the two lists, or the exact key comparison further down fails.
const QStringList kContextKeys{Storage::kUserId,          Storage::kErpInstanceId,
                               Storage::kTenantId,        Storage::kRegistrationCode,
                               Storage::kErpInstanceCode, Storage::kTenantName,
                               Storage::kErpInstanceName, Storage::kUsername,
                               Storage::kBuildId,         Storage::kSupportCode};
const QStringList kMapViewKeys{Storage::kLatitude, Storage::kLongitude, Storage::kZoom};

// Complete apart from the build id, with only the registration code left to the caller. Of its
// thirteen values twelve are stored, since tenantCode has no entry; the build id from the
// environment brings the file back to thirteen.
Registration registration(const QString& code) {
    return Registration{
        .userId = 3,
        .username = QStringLiteral("Ada Pennick"),
        .erpInstanceId = 5,
        .tenantId = 2,
        .registrationCode = code,
        .erpInstanceCode = QStringLiteral("HVDC-PROD"),
        .erpInstanceName = QStringLiteral("Harrowgate Vale Production"),
        .tenantCode = QStringLiteral("HVDC"),
        .tenantName = QStringLiteral("Harrowgate Vale District Council"),
        .location = {.latitude = -41.29, .longitude = 174.0, .zoom = 12.0},
        .supportCode = QStringLiteral("SUP-1"),
    };
}

class RegistrationLocalStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        SharedPreferences::instance().load(folder.path());
        // The handle is static and would carry over from test to test. Closing it makes the next
        // init count as the first of its process.
        Storage::closeStore();
        // The storage takes its build id entry from here, so init and update need this text loaded
        // beforehand.
        DotEnv::instance().loadFromText(QStringLiteral("api_base_url=http://x/\nbuild_id=4711\n"));
    }
    void TearDown() override {
        // The handle goes before the settings it works on are unloaded.
        Storage::closeStore();
        SharedPreferences::instance().unload();
    }

    static SharedPreferences& store() { return SharedPreferences::instance(); }
    // The storage object lives until finish returns, so the task does not outlast it. An exception
    // from init reaches the caller, which the failing cases rely on.
    static void init(const Registration& registration) {
        Storage storage;
        finish(storage.init(registration));
    }
    static void update(const Registration& registration) {
        Storage storage;
        finish(storage.update(registration));
    }
    // What a later process would find in the file.
    Json fileContent() const {
        // Reading from disk instead of from the loaded settings proves that a finished operation
        // has already written its values out.
        QFile file(folder.filePath(QString::fromLatin1(SharedPreferences::kFileName)));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return Json::parse(file.readAll().toStdString());
    }

    QTemporaryDir folder;
};

TEST_F(RegistrationLocalStorageTest, InitWritesTheWholeContextAndTheAccessorsReadIt) {
    init(registration(QStringLiteral("REG-1")));

    EXPECT_TRUE(Storage::isActive());
    EXPECT_EQ(Storage::registrationCode(), QStringLiteral("REG-1"));
    EXPECT_EQ(Storage::erpInstanceCode(), QStringLiteral("HVDC-PROD"));
    EXPECT_EQ(Storage::userId(), 3);
    EXPECT_EQ(Storage::erpInstanceId(), 5);
    EXPECT_EQ(Storage::tenantName(), QStringLiteral("Harrowgate Vale District Council"));
    EXPECT_EQ(Storage::username(), QStringLiteral("Ada Pennick"));
    // The build id comes from the environment text of SetUp, not from the registration.
    EXPECT_EQ(Storage::requiredText(Storage::kBuildId), QStringLiteral("4711"));
    EXPECT_EQ(Storage::requiredText(Storage::kSupportCode), QStringLiteral("SUP-1"));
    EXPECT_EQ(Storage::latitude(), -41.29);
    EXPECT_EQ(Storage::longitude(), 174.0);
    EXPECT_EQ(Storage::zoom(), 12.0);
    EXPECT_EQ(store().getInt(Storage::kTenantId), 2);
    // A later process reads the same values; nothing else is stored.
    const Json file = fileContent();
    EXPECT_EQ(file.size(), 13u) << file.dump(2);
    EXPECT_EQ(file.at("longitude").dump(), "174.0") << "a decimal stays a decimal";
    // The integer read converts nothing: 174.0 is held as a decimal, so asking for an integer
    // finds no value, even though the number is whole.
    EXPECT_EQ(store().getInt(Storage::kLongitude), std::nullopt);
    EXPECT_EQ(file.at("user_id").dump(), "3") << "an id stays an integer";
}

TEST_F(RegistrationLocalStorageTest, EachOperationTouchesExactlyItsKeys) {
    // Runs one operation and returns the keys then in the file. Lists compare in order, so this
    // result and the expected lists are all sorted.
    const auto keysAfter = [this](const std::function<void()>& operation) {
        operation();
        QStringList keys;
        const Json file = fileContent();
        for (const auto& item : file.items()) {
            keys << QString::fromStdString(item.key());
        }
        keys.sort();
        return keys;
    };
    QStringList everything = kContextKeys + kMapViewKeys;
    everything.sort();
    // update writes seven entries: two names, the map view, the build id and the support code.
    // Ids, codes and the user name belong to init alone.
    QStringList updated{
        Storage::kTenantName, Storage::kErpInstanceName, Storage::kLatitude,   Storage::kLongitude,
        Storage::kZoom,       Storage::kBuildId,         Storage::kSupportCode};
    updated.sort();
    QStringList mapView = kMapViewKeys;
    mapView.sort();

    // Each step continues from the file the previous one left. update writes seven entries into an
    // empty store, clear takes away four of them and leaves the map view, init then writes all
    // thirteen, and clear ends at three again. The first clear can only work because update opens
    // the store as well.
    EXPECT_EQ(keysAfter([] { update(registration(QStringLiteral("REG-1"))); }), updated);
    EXPECT_EQ(keysAfter([] { finish(Storage::clear()); }), mapView);
    EXPECT_EQ(keysAfter([] { init(registration(QStringLiteral("REG-1"))); }), everything);
    EXPECT_EQ(keysAfter([] { finish(Storage::clear()); }), mapView);
}

TEST_F(RegistrationLocalStorageTest, ASecondInitWithTheSameCodeWritesNothingButUpdateDoes) {
    init(registration(QStringLiteral("REG-1")));
    Registration renamed = registration(QStringLiteral("REG-1"));
    renamed.tenantName = QStringLiteral("Renamed Council");
    renamed.supportCode.reset();
    renamed.location.latitude = -40.0;

    // The store is open and already holds REG-1, so init leaves every value alone, including the
    // new name and the latitude of -40.0.
    init(renamed);
    EXPECT_EQ(Storage::tenantName(), QStringLiteral("Harrowgate Vale District Council"));
    EXPECT_EQ(Storage::latitude(), -41.29);

    update(renamed);
    EXPECT_EQ(Storage::tenantName(), QStringLiteral("Renamed Council"));
    // A missing support code is stored as the text Unknown, so a required read still succeeds and
    // the earlier SUP-1 does not linger.
    EXPECT_EQ(Storage::requiredText(Storage::kSupportCode), QStringLiteral("Unknown"));
    EXPECT_EQ(Storage::latitude(), -40.0);
}

TEST_F(RegistrationLocalStorageTest, UpdateLeavesTheCodesIdsAndUserName) {
    init(registration(QStringLiteral("REG-1")));
    Registration other = registration(QStringLiteral("REG-9"));
    other.userId = 30;
    other.erpInstanceId = 50;
    other.tenantId = 20;
    other.erpInstanceCode = QStringLiteral("OTHER");
    other.username = QStringLiteral("Someone Else");
    other.erpInstanceName = QStringLiteral("Renamed instance");
    other.location = {};

    // The differing code, ids and user name are ignored: 30, 50 and 20 are passed in, yet 3, 5 and
    // 2 remain. Only the instance name is taken over from the fields changed above.
    update(other);

    EXPECT_EQ(Storage::registrationCode(), QStringLiteral("REG-1"));
    EXPECT_EQ(Storage::erpInstanceCode(), QStringLiteral("HVDC-PROD"));
    EXPECT_EQ(Storage::userId(), 3);
    EXPECT_EQ(Storage::erpInstanceId(), 5);
    EXPECT_EQ(store().getInt(Storage::kTenantId), 2);
    EXPECT_EQ(Storage::username(), QStringLiteral("Ada Pennick"));
    EXPECT_EQ(Storage::erpInstanceName(), QStringLiteral("Renamed instance"));
    EXPECT_EQ(Storage::latitude(), -41.29) << "no location value leaves the stored one";
}

TEST_F(RegistrationLocalStorageTest, InitWithAnotherCodeClearsFirstAndKeepsTheMapView) {
    init(registration(QStringLiteral("REG-1")));
    // An entry that does not belong to the registration. It must survive because a change of code
    // removes the storage's own keys and does not empty the file.
    store().setString(QStringLiteral("freshInstall"), QStringLiteral("kept"));
    Registration next = registration(QStringLiteral("REG-2"));
    // Without a location in the second registration, the latitude and zoom read below can only be
    // those stored for REG-1.
    next.location = {};
    next.supportCode.reset();

    init(next);

    EXPECT_EQ(Storage::registrationCode(), QStringLiteral("REG-2"));
    EXPECT_EQ(Storage::requiredText(Storage::kSupportCode), QStringLiteral("Unknown"));
    EXPECT_EQ(Storage::latitude(), -41.29);
    EXPECT_EQ(Storage::zoom(), 12.0);
    EXPECT_TRUE(store().containsKey(QStringLiteral("freshInstall")));
}

TEST_F(RegistrationLocalStorageTest, TheFirstInitOfAProcessOverwritesAnEarlierRunsContext) {
    init(registration(QStringLiteral("REG-1")));
    // Stands for the end of the process: the file keeps REG-1 but the handle is gone. The same
    // code therefore does not stop the next init from writing.
    Storage::closeStore();
    Registration same = registration(QStringLiteral("REG-1"));
    same.tenantName = QStringLiteral("Renamed Council");

    init(same);

    EXPECT_EQ(Storage::tenantName(), QStringLiteral("Renamed Council"));
}

// The settings file can be edited between runs; a code that could not have been registered
// goes into no address or folder name.
TEST_F(RegistrationLocalStorageTest, AStoredErpInstanceCodeThatCannotNameAFolderIsNoRegistration) {
    init(registration(QStringLiteral("REG-1")));
    // A parent folder, a path with separators, a device name reserved by Windows, and a name whose
    // trailing dot Windows drops. Each makes the whole registration count as absent, although the
    // registration code itself is still stored.
    for (const char* code : {"..", "a/../b", "NUL", "x."}) {
        SCOPED_TRACE(code);
        store().setString(Storage::kErpInstanceCode, QString::fromLatin1(code));

        EXPECT_FALSE(Storage::isActive());
        EXPECT_EQ(Storage::registrationCode(), std::nullopt);
        EXPECT_FALSE(IRegistrationContext::current().isActive());
        EXPECT_THROW(Storage::erpInstanceCode(), std::logic_error);
    }

    // Registering again replaces the code, though the registration code is the same.
    init(registration(QStringLiteral("REG-1")));
    EXPECT_EQ(Storage::erpInstanceCode(), QStringLiteral("HVDC-PROD"));
    EXPECT_TRUE(Storage::isActive());
}

TEST_F(RegistrationLocalStorageTest, ClearRemovesTheTenEntriesAndKeepsTheMapView) {
    init(registration(QStringLiteral("REG-1")));

    ClearRegistrationLocalStorageUseCase clear;
    EXPECT_TRUE(finish(clear.call(NoParams{})).isRight());

    EXPECT_FALSE(Storage::isActive());
    EXPECT_EQ(Storage::registrationCode(), std::nullopt);
    for (const QString& key : kContextKeys) {
        EXPECT_FALSE(store().containsKey(key)) << key.toStdString();
    }
    for (const QString& key : kMapViewKeys) {
        EXPECT_TRUE(store().containsKey(key)) << key.toStdString();
    }
    // clear leaves the store open, so the map view stays readable while no registration is active.
    EXPECT_EQ(Storage::latitude(), -41.29);
    EXPECT_THROW(Storage::erpInstanceCode(), std::logic_error);
}

TEST_F(RegistrationLocalStorageTest, BeforeTheStoreIsOpenNothingIsRemovedAndRequiredReadsFail) {
    // These go straight into the settings and bypass init, so the entries exist but the storage
    // has not been opened.
    store().setString(Storage::kRegistrationCode, QStringLiteral("REG-OLD"));
    store().setString(Storage::kErpInstanceCode, QStringLiteral("HVDC-PROD"));

    finish(Storage::clear());

    EXPECT_TRUE(store().containsKey(Storage::kRegistrationCode));
    EXPECT_FALSE(Storage::isActive());
    EXPECT_EQ(Storage::registrationCode(), std::nullopt);
    EXPECT_THROW(Storage::erpInstanceCode(), std::logic_error);
    EXPECT_THROW(Storage::userId(), std::logic_error);
    EXPECT_THROW(Storage::latitude(), std::logic_error);
}

TEST_F(RegistrationLocalStorageTest, AFailedWriteFailsInitAfterTheOthersAreWritten) {
    // Each case removes one required value and names the entry that must then be missing.
    const struct {
        const char* name;
        std::function<void(Registration&)> spoil;
        QString unwritten;
    } cases[] = {
        {"no ERP instance code", [](Registration& r) { r.erpInstanceCode.reset(); },
         Storage::kErpInstanceCode},
        {"no user id", [](Registration& r) { r.userId.reset(); }, Storage::kUserId},
        {"no tenant name", [](Registration& r) { r.tenantName.reset(); }, Storage::kTenantName},
        {"no user name", [](Registration& r) { r.username.reset(); }, Storage::kUsername},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The order matters, as clear does nothing on a closed store. It removes what the previous
        // case wrote, such as the user id that the second case expects to be absent; closing then
        // makes init the first of a process again.
        finish(Storage::clear());
        Storage::closeStore();
        Registration spoilt = registration(QStringLiteral("REG-1"));
        testCase.spoil(spoilt);

        // The exception arrives only after the remaining entries are written, so a failed init
        // leaves a partial context behind and not an empty one.
        EXPECT_THROW(init(spoilt), std::invalid_argument);

        EXPECT_FALSE(store().containsKey(testCase.unwritten));
        EXPECT_EQ(Storage::registrationCode(), QStringLiteral("REG-1"));
        EXPECT_EQ(Storage::requiredText(Storage::kSupportCode), QStringLiteral("SUP-1"));
    }
}

TEST_F(RegistrationLocalStorageTest, WithoutTheEnvironmentsBuildIdInitAndUpdateFail) {
    DotEnv::instance().loadFromText(QStringLiteral("api_base_url=http://x/\n"));
    // The missing build id does not hold back the other entries either: the registration code is
    // readable after the failure. The expected type also admits invalid_argument, which derives
    // from logic_error.
    EXPECT_THROW(init(registration(QStringLiteral("REG-1"))), std::logic_error);
    EXPECT_EQ(Storage::registrationCode(), QStringLiteral("REG-1"));
    EXPECT_THROW(update(registration(QStringLiteral("REG-1"))), std::logic_error);
}

}  // namespace
}  // namespace tarnwell::testing
