/*
 * Checks the log line the analytics service writes for an event, the common parameters that go
 * into it, and how failures are handled. The fixture sets the process-wide state the service draws
 * on (screen tracker, connectivity, environment, settings store) to known values, and a Qt message
 * handler collects the lines of one logging category. The log helper clears that collection,
 * finishes one event and returns its single line; the tests that expect a failure call the service
 * directly. TearDown empties the shared state and puts the previous handler back, so that tests do
 * not affect each other.
 */
#include "core/analytics/analytics_service.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "core/analytics/connectivity_status.h"
#include "core/analytics/screen_name.h"
#include "core/analytics/screen_tracker.h"
#include "core/error/exception.h"
#include "core/utils/dot_env.h"
#include "core/utils/shared_preferences.h"
#include "features/authentication/data/registration_local_storage.h"
#include "support/fake_crash_reporter.h"
#include "support/fake_platform.h"
#include "support/printers.h"
#include "task_outcome.h"

namespace tarnwell {
namespace {

using testing::FakeCrashReporter;
using testing::FakePlatform;
using testing::finish;

// A platform with a generic device record, which counts how often it is read.
class DevicePlatform final : public FakePlatform {
public:
    // The count rises before the failure is thrown, so a failed read is counted too.
    GenericDeviceRecord genericDeviceRecord() const override {
        ++reads;
        if (failure) {
            failure();
        }
        return record;
    }
    // Fixed, so that device_os reads "windows 10.0.22631" in the expected lines on whatever
    // machine runs the tests.
    QString operatingSystemVersion() const override { return QStringLiteral("10.0.22631"); }

    GenericDeviceRecord record;
    // When set, it is called on each read; tests put a throwing function here and clear it with
    // nullptr.
    std::function<void()> failure;
    // Mutable because the overridden read is const.
    mutable int reads = 0;
};

struct LogLine {
    QtMsgType type;
    QString text;
};

// A global, because a Qt message handler is a plain function pointer and cannot carry the fixture
// along.
std::vector<LogLine> analyticsLog;

void keepAnalyticsLine(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // The category is a C string; wrapping the literal makes this a comparison of text, not of
    // pointers. Lines of other categories are dropped, not handed to the previous handler.
    if (context.category == QLatin1String("tarnwell.analytics")) {
        analyticsLog.push_back({type, text});
    }
}

class Container final : public IDataContainerState {
public:
    explicit Container(QString view) : view_(std::move(view)) {}
    QString containerView() const override { return view_; }

private:
    QString view_;
};

class AnalyticsServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        analyticsLog.clear();
        // Switches on the info level for this category, so that its lines reach the handler.
        QLoggingCategory::setFilterRules(QStringLiteral("tarnwell.analytics.info=true"));
        previousHandler_ = qInstallMessageHandler(&keepAnalyticsLine);
        // The first name is the current screen and the second the previous one, as the expected
        // lines below show.
        ScreenTracker::reset(QStringLiteral("home_navigation"),
                             QStringLiteral("check_registration"));
        ConnectivityStatus::set(ConnectivityResult::wifi);
        DotEnv::instance().loadFromText(QStringLiteral("build_id=b-17\n"));
        openFreshStore();
    }

    void TearDown() override {
        qInstallMessageHandler(previousHandler_);
        // The store is closed before the settings are unloaded, the reverse of the order in
        // openFreshStore.
        RegistrationLocalStorage::closeStore();
        SharedPreferences::instance().unload();
        DotEnv::instance().loadFromText({});
        ConnectivityStatus::set(std::nullopt);
        ScreenTracker::reset({}, {});
    }

    // An empty settings store in a folder of its own, open for the registration context.
    void openFreshStore() {
        RegistrationLocalStorage::closeStore();
        // Assigning a new folder destroys the old QTemporaryDir, which deletes its directory, so
        // the store is closed beforehand.
        folder_ = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(folder_->isValid());
        SharedPreferences::instance().load(folder_->path());
        RegistrationLocalStorage::openStore();
    }

    // Stores the code together with both names, which the service joins as "Kestrane - North".
    static void registerDevice() {
        SharedPreferences& store = SharedPreferences::instance();
        store.setString(RegistrationLocalStorage::kRegistrationCode, QStringLiteral("RC-5521"));
        store.setString(RegistrationLocalStorage::kTenantName, QStringLiteral("Kestrane"));
        store.setString(RegistrationLocalStorage::kErpInstanceName, QStringLiteral("North"));
    }

    // Logs one event and gives the one line it wrote.
    QString log(const QString& name, Json parameters = Json::object(), bool container = false,
                const IDataContainerState* context = nullptr) {
        // Emptied first, so that the count below covers this event alone.
        analyticsLog.clear();
        finish(service_.logEvent(name, std::move(parameters), container, context));
        EXPECT_EQ(analyticsLog.size(), 1u);
        // EXPECT_EQ lets the test go on after a failure, so an empty log must be caught before
        // back() is called on it.
        if (analyticsLog.empty()) {
            return {};
        }
        EXPECT_EQ(analyticsLog.back().type, QtInfoMsg);
        return analyticsLog.back().text;
    }

    std::unique_ptr<QTemporaryDir> folder_;
    QtMessageHandler previousHandler_ = nullptr;
    // Declared before service_, which is built from it: members are constructed in this order and
    // destroyed in reverse.
    DevicePlatform platform_;
    // The lambda below reads this at the time of the call, so a test can change it after the
    // service has been built.
    std::optional<QString> orientation_ = QStringLiteral("landscape");
    AnalyticsService service_{platform_, [this] {
                                  return orientation_;
                              }};
};

// The event's own job_id and from follow build_id in the order the caller gave them. The device
// record is left empty, hence "null - null".
TEST_F(AnalyticsServiceTest, LineHoldsTheCommonParametersInOrderThenTheEventsOwn) {
    registerDevice();
    EXPECT_EQ(log(QStringLiteral("job_opened"), Json{{"job_id", 42}, {"from", "map"}}),
              QStringLiteral(
                  "Event: job_opened, Parameters: {screen_name: home_navigation, device_model: "
                  "null - null, previous_screen: check_registration, device_os: windows "
                  "10.0.22631, device_orientation: landscape, internet_status: wifi, "
                  "registration_code: ***, user_organisation: Kestrane - North, build_id: b-17, "
                  "job_id: 42, from: map}"));
}

// A caller's key that matches a common one replaces the value without moving it: screen_name stays
// first and build_id ninth, while extra, though passed first, goes to the end. No device is
// registered here, so code and organisation read unknown.
TEST_F(AnalyticsServiceTest, EventsOwnParametersWinInTheirCommonPlace) {
    const QString line = log(QStringLiteral("tab_changed"),
                             Json{{"extra", true}, {"screen_name", "caller"}, {"build_id", 7}});
    EXPECT_EQ(line, QStringLiteral("Event: tab_changed, Parameters: {screen_name: caller, "
                                   "device_model: null - null, previous_screen: "
                                   "check_registration, device_os: windows 10.0.22631, "
                                   "device_orientation: landscape, internet_status: wifi, "
                                   "registration_code: unknown, user_organisation: unknown, "
                                   "build_id: 7, extra: true}"));
}

TEST_F(AnalyticsServiceTest, RegistrationCodeIsMaskedInTheLineButKeptInTheEvent) {
    registerDevice();
    // The parameters themselves carry the real code; the mask appears only in the text that is
    // logged.
    EXPECT_EQ(service_.commonParameters()["registration_code"], "RC-5521");
    const QString line = log(QStringLiteral("sync_started"));
    // The comma belongs to the expected text, so that nothing of the code can follow the
    // asterisks.
    EXPECT_TRUE(line.contains(QStringLiteral("registration_code: ***,"))) << line.toStdString();
    EXPECT_FALSE(line.contains(QStringLiteral("RC-5521"))) << line.toStdString();

    // A code the caller passes is no more fit for the log than the stored one.
    const QString own = log(QStringLiteral("registered"), Json{{"registration_code", "RC-9000"}});
    EXPECT_FALSE(own.contains(QStringLiteral("RC-9000"))) << own.toStdString();
}

// The three cases must give the same result. The last one shows that a tenant name alone is not
// shown as the organisation while there is no code.
TEST_F(AnalyticsServiceTest, UnregisteredDeviceIsUnknown) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"store not open",
         [] {
             RegistrationLocalStorage::closeStore();
         }},
        {"nothing stored",
         [] {
         }},
        {"tenant without a code",
         [] {
             SharedPreferences::instance().setString(RegistrationLocalStorage::kTenantName,
                                                     QStringLiteral("Kestrane"));
         }},
    };
    for (const Case& c : cases) {
        // Each case starts from a new, open store, so that a closed store or a tenant name from
        // one does not carry over to the next. It has to come before arrange, which changes that
        // store.
        openFreshStore();
        c.arrange();
        const Json common = service_.commonParameters();
        EXPECT_EQ(common["registration_code"], "unknown") << c.name;
        EXPECT_EQ(common["user_organisation"], "unknown") << c.name;
        const QString line = log(QStringLiteral("opened"));
        EXPECT_TRUE(
            line.contains(QStringLiteral("registration_code: unknown, user_organisation: unknown")))
            << c.name << ": " << line.toStdString();
    }
}

// Each result is checked twice, in the parameters and in the logged line. The comma after the name
// makes sure the whole value was matched and not just its beginning.
TEST_F(AnalyticsServiceTest, InternetStatusNamesTheLastConnectivityResult) {
    const std::pair<std::optional<ConnectivityResult>, const char*> cases[] = {
        {ConnectivityResult::none, "offline"},
        {ConnectivityResult::wifi, "wifi"},
        {ConnectivityResult::ethernet, "ethernet"},
        {ConnectivityResult::mobile, "mobile"},
        {ConnectivityResult::vpn, "vpn"},
        {ConnectivityResult::bluetooth, "bluetooth"},
        {ConnectivityResult::other, "other"},
        // No result yet: the event is still logged.
        {std::nullopt, "unknown"},
    };
    for (const auto& [result, expected] : cases) {
        ConnectivityStatus::set(result);
        EXPECT_EQ(service_.commonParameters()["internet_status"], expected);
        EXPECT_TRUE(log(QStringLiteral("e"))
                        .contains(QStringLiteral("internet_status: ")
                                  + QString::fromLatin1(expected) + ","))
            << expected;
    }
}

TEST_F(AnalyticsServiceTest, OrientationOfTheRootViewOrUnknownBeforeThereIsOne) {
    const std::pair<std::optional<QString>, const char*> cases[] = {
        {QStringLiteral("portrait"), "portrait"},
        {QStringLiteral("landscape"), "landscape"},
        {std::nullopt, "unknown"},
    };
    for (const auto& [orientation, expected] : cases) {
        orientation_ = orientation;
        EXPECT_EQ(service_.commonParameters()["device_orientation"], expected);
    }
    // Built without the orientation callback, which gives the same text as a callback that returns
    // none.
    AnalyticsService withoutView(platform_);
    EXPECT_EQ(withoutView.commonParameters()["device_orientation"], "unknown");
}

// A missing half is written as null, not left out, so the separator is there in all four cases.
TEST_F(AnalyticsServiceTest, DeviceModelJoinsBrandAndModelAndIsReadOnce) {
    const std::pair<GenericDeviceRecord, const char*> cases[] = {
        {{QStringLiteral("Dell"), QStringLiteral("XPS 13")}, "Dell - XPS 13"},
        {{QStringLiteral("Dell"), std::nullopt}, "Dell - null"},
        {{std::nullopt, QStringLiteral("XPS 13")}, "null - XPS 13"},
        {{std::nullopt, std::nullopt}, "null - null"},
    };
    for (const auto& [record, expected] : cases) {
        // Each case needs its own platform and service, because the record is kept after the first
        // read and a later change to it would go unseen.
        DevicePlatform platform;
        platform.record = record;
        AnalyticsService service(platform);
        EXPECT_EQ(service.commonParameters()["device_model"], expected);
        // The repeated call is deliberate: the count of one below shows that the second answer
        // came from the kept record.
        EXPECT_EQ(service.commonParameters()["device_model"], expected);
        EXPECT_EQ(platform.reads, 1) << expected;
    }
    // Two logged events on the fixture's service share a single read as well.
    log(QStringLiteral("a"));
    log(QStringLiteral("b"));
    EXPECT_EQ(platform_.reads, 1);
}

TEST_F(AnalyticsServiceTest, ScreenNamesFollowTheTracker) {
    // SetUp made home_navigation the current screen, so this call moves it to previous and
    // check_registration drops out.
    ScreenTracker::setCurrentScreen(QStringLiteral("map"));
    EXPECT_EQ(ScreenTracker::previousScreen(), QStringLiteral("home_navigation"));
    const Json common = service_.commonParameters();
    EXPECT_EQ(common["screen_name"], "map");
    EXPECT_EQ(common["previous_screen"], "home_navigation");
}

TEST_F(AnalyticsServiceTest, BuildIdIsEmptyWithoutOneInTheEnvironment) {
    // Takes the place of the text loaded in SetUp, which had a build_id. Without one the parameter
    // is an empty text, not "unknown" as for the other missing values.
    DotEnv::instance().loadFromText(QStringLiteral("api_base_url=x\n"));
    EXPECT_EQ(service_.commonParameters()["build_id"], "");
}

// The view comes last, after the event's own parameters, and needs both the flag and a context;
// either one alone leaves it out.
TEST_F(AnalyticsServiceTest, ContainerViewIsAddedOnlyWhenAskedFor) {
    const Container window(QStringLiteral("window"));
    EXPECT_TRUE(log(QStringLiteral("details"), Json{{"id", 1}}, true, &window)
                    .endsWith(QStringLiteral("build_id: b-17, id: 1, container_view: window}")));
    EXPECT_FALSE(log(QStringLiteral("details"), Json::object(), false, &window)
                     .contains(QStringLiteral("container_view")));
    // Asked for without a context to read it from: the event is still logged.
    EXPECT_FALSE(log(QStringLiteral("details"), Json::object(), true, nullptr)
                     .contains(QStringLiteral("container_view")));
}

// The real 174.0 keeps its fraction while the whole 174 gains none. Texts stand without quotes,
// also inside lists and maps, and an empty map reads {}.
TEST_F(AnalyticsServiceTest, ValuesAreWrittenInTheirTextForm) {
    const QString line =
        log(QStringLiteral("values"), Json{{"whole", 174},
                                           {"real", 174.0},
                                           {"half", 0.5},
                                           {"no", false},
                                           {"none", nullptr},
                                           {"list", Json::array({"a", 2})},
                                           {"map", Json{{"k", "v"}, {"n", Json::object()}}}});
    EXPECT_TRUE(
        line.endsWith(QStringLiteral("whole: 174, real: 174.0, half: 0.5, no: false, "
                                     "none: null, list: [a, 2], map: {k: v, n: {}}}")))
        << line.toStdString();
}

// An array has no keys to merge, so the line ends with the last common parameter and the event is
// still logged.
TEST_F(AnalyticsServiceTest, ParametersThatAreNotAMapAreIgnored) {
    EXPECT_TRUE(log(QStringLiteral("odd"), Json::array({1, 2}))
                    .endsWith(QStringLiteral("build_id: b-17}")));
}

// An Exception thrown while the device record is read becomes one crash report: no line is
// written, and finishing the task does not throw.
TEST_F(AnalyticsServiceTest, FailureToWriteAnEventIsReportedAndSwallowed) {
    FakeCrashReporter reporter;
    platform_.failure = [] {
        throw Exception(QStringLiteral("device record unreadable"));
    };
    analyticsLog.clear();
    finish(service_.logEvent(QStringLiteral("lost"), Json::object(), false, nullptr));
    EXPECT_TRUE(analyticsLog.empty());
    ASSERT_EQ(reporter.reports.size(), 1u);
    EXPECT_EQ(reporter.reports[0].error, QStringLiteral("Exception: device record unreadable"));
    EXPECT_EQ(reporter.reports[0].reason,
              QStringLiteral("firebase analytics fail to log an event"));

    // The next event finds the record missing and tries again.
    platform_.failure = nullptr;
    // The helper itself expects exactly one line, so this passes only if the failed read was not
    // kept as the result.
    log(QStringLiteral("found"));
}

// A std::logic_error takes the other path: it travels through logEvent to whoever finishes the
// task, and no crash report is made.
TEST_F(AnalyticsServiceTest, ProgrammingErrorsReachTheCaller) {
    FakeCrashReporter reporter;
    platform_.failure = [] {
        throw std::logic_error("broken");
    };
    EXPECT_THROW(finish(service_.logEvent(QStringLiteral("e"), Json::object(), false, nullptr)),
                 std::logic_error);
    EXPECT_TRUE(reporter.reports.empty());
}

// A plain TEST, as the conversion depends on nothing that SetUp arranges.
TEST(ScreenNameTest, TextFormNamesTheEnumerationAndValue) {
    EXPECT_EQ(toString(ScreenName::jobList), QStringLiteral("ScreenName.jobList"));
    EXPECT_EQ(toString(ScreenName::map), QStringLiteral("ScreenName.map"));
}

}  // namespace
}  // namespace tarnwell
