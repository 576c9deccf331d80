/*
 * Checks the registry that hands out services by type: lazy singletons, factories, given
 * instances, and singletons whose creation is a coroutine. The asynchronous tests hold a creation
 * open with a Gate, whose signal resumes the waiting coroutine, and then run the event loop until
 * the locator reports the type as ready. The fixture gives each test its own locator; only the
 * last test uses the one shared by the process, and it resets that one when done.
 */
#include "core/utils/service_locator.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCoroSignal>
#include <QObject>
#include <QString>
#include <QTest>
#include <memory>
#include <stdexcept>
#include <vector>

#include "task_outcome.h"

namespace tarnwell {
namespace {

using testing::finish;

struct Counter {
    int value = 0;
};

class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual QString greet() const = 0;
};

class Greeter final : public IGreeter {
public:
    QString greet() const override { return QStringLiteral("hello"); }
};

// Only the class: a lookup by its interface must not find a registration by the class.
struct Other {};

// Gives one template with different arguments, to show that Box<int> and Box<double> are
// registered separately.
template <typename T>
struct Box {
    T value{};
};

// An asynchronous creation that finishes when the test says so.
class Gate : public QObject {
    Q_OBJECT
public:
    // The signal reaches only coroutines that are already waiting on it, so a creation must have
    // started before the gate is opened.
    void open() { emit opened(); }
signals:
    void opened();
};

// Resumed from the event loop once the gate opens; made tells when the counter exists.
[[nodiscard]] QCoro::Task<std::shared_ptr<Counter>> counterAfter(Gate* gate, int value,
                                                                 bool* made = nullptr) {
    // A QCoro task runs at once up to its first suspension, so calling this function is enough to
    // be listening for the gate.
    co_await qCoro(gate, &Gate::opened);
    auto counter = std::make_shared<Counter>();
    counter->value = value;
    if (made != nullptr) {
        *made = true;
    }
    co_return counter;
}

// Fails only after a suspension, so the error ends up in the task and not in the call that started
// it.
[[nodiscard]] QCoro::Task<std::shared_ptr<Counter>> failureAfter(Gate* gate) {
    co_await qCoro(gate, &Gate::opened);
    throw std::runtime_error("the secrets cannot be read");
}

// Never suspends, so the counter exists as soon as the call returns and no event loop is needed.
[[nodiscard]] QCoro::Task<std::shared_ptr<Counter>> counterAtOnce() {
    co_return std::make_shared<Counter>();
}

// The locator and the list are passed as pointers and used after the suspension, so both must
// outlive the task. The ids show in which order the waiting tasks were resumed.
[[nodiscard]] QCoro::Task<void> waitForCounter(ServiceLocator* locator, std::vector<int>* order,
                                               int id) {
    co_await locator->waitUntilReady<Counter>();
    order->push_back(id);
}

class ServiceLocatorTest : public ::testing::Test {
protected:
    ServiceLocator locator_;
};

TEST_F(ServiceLocatorTest, LazySingletonIsMadeAtTheFirstLookupAndThenKept) {
    int made = 0;
    locator_.registerLazySingleton<Counter>([&made] {
        ++made;
        return std::make_shared<Counter>();
    });
    EXPECT_EQ(made, 0);
    // Ready means that a lookup would succeed, not that the object exists: nothing has been made
    // yet at this point.
    EXPECT_TRUE(locator_.isReady<Counter>());

    const std::shared_ptr<Counter> first = locator_.get<Counter>();
    // The changed value must show up in a later lookup, which proves that the same object is
    // handed out and not a copy.
    first->value = 7;
    EXPECT_EQ(locator_.get<Counter>(), first);
    EXPECT_EQ(locator_.get<Counter>()->value, 7);
    EXPECT_EQ(made, 1);
}

TEST_F(ServiceLocatorTest, FactoryMakesANewInstanceAtEveryLookup) {
    int made = 0;
    locator_.registerFactory<Counter>([&made] {
        ++made;
        return std::make_shared<Counter>();
    });
    EXPECT_EQ(made, 0);
    const std::shared_ptr<Counter> first = locator_.get<Counter>();
    const std::shared_ptr<Counter> second = locator_.get<Counter>();
    EXPECT_NE(first, second);
    EXPECT_EQ(made, 2);
    // The caller owns what a factory made.
    EXPECT_EQ(first.use_count(), 1);
}

TEST_F(ServiceLocatorTest, EagerSingletonIsTheInstanceGiven) {
    auto given = std::make_shared<Counter>();
    locator_.registerSingleton<Counter>(given);
    EXPECT_EQ(locator_.get<Counter>(), given);
    EXPECT_EQ(locator_.get<Counter>(), given);
}

TEST_F(ServiceLocatorTest, InterfaceIsFoundByItsOwnTypeOnly) {
    locator_.registerLazySingleton<IGreeter>([] { return std::make_shared<Greeter>(); });
    EXPECT_EQ(locator_.get<IGreeter>()->greet(), QStringLiteral("hello"));
    // The registration is stored under the type it was made with, so the class behind the
    // interface stays unknown to the locator.
    EXPECT_FALSE(locator_.isRegistered<Greeter>());
    EXPECT_THROW(locator_.get<Greeter>(), std::logic_error);
}

TEST_F(ServiceLocatorTest, GenericTypesWithDifferentArgumentsAreDifferentTypes) {
    locator_.registerSingleton<Box<int>>(std::make_shared<Box<int>>(Box<int>{4}));
    locator_.registerSingleton<Box<double>>(std::make_shared<Box<double>>(Box<double>{2.5}));
    EXPECT_EQ(locator_.get<Box<int>>()->value, 4);
    EXPECT_EQ(locator_.get<Box<double>>()->value, 2.5);
}

TEST_F(ServiceLocatorTest, LookupOfAnUnregisteredTypeFailsNamingTheType) {
    try {
        locator_.get<Box<Other>>();
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        // The message must spell out the full type, template argument included, so that the
        // missing registration can be found from the error alone.
        EXPECT_NE(std::string(error.what()).find("Box<tarnwell::(anonymous namespace)::Other>"),
                  std::string::npos)
            << error.what();
        EXPECT_NE(std::string(error.what()).find("not registered"), std::string::npos);
    }
    // Waiting for a type that nobody registered is an error too, instead of a wait without end.
    EXPECT_THROW(finish(locator_.waitUntilReady<Other>()), std::logic_error);
}

TEST_F(ServiceLocatorTest, SecondRegistrationOfATypeFailsAndKeepsTheFirst) {
    auto factory = [] {
        return std::make_shared<Counter>();
    };
    // Every kind against every kind: the type is taken, whatever the kinds.
    const std::vector<std::function<void(ServiceLocator&)>> kinds = {
        [factory](ServiceLocator& locator) { locator.registerLazySingleton<Counter>(factory); },
        [factory](ServiceLocator& locator) { locator.registerFactory<Counter>(factory); },
        [](ServiceLocator& locator) {
            locator.registerSingleton<Counter>(std::make_shared<Counter>());
        },
        [](ServiceLocator& locator) { locator.registerSingletonAsync<Counter>(&counterAtOnce); },
    };
    for (size_t first = 0; first < kinds.size(); ++first) {
        for (size_t second = 0; second < kinds.size(); ++second) {
            // A fresh locator for each of the 16 pairs, since the one before already has the type
            // taken.
            ServiceLocator locator;
            kinds[first](locator);
            // Looked up before the second registration, so that even the lazy singleton exists by
            // then and can be compared afterwards. The asynchronous kind can be looked up here
            // because counterAtOnce finishes without suspending.
            const std::shared_ptr<Counter> before = locator.get<Counter>();
            EXPECT_THROW(kinds[second](locator), std::logic_error) << first << " then " << second;
            ASSERT_TRUE(locator.isReady<Counter>()) << first << " then " << second;
            // A factory gives a new object each time; singletons must still give the first.
            if (first != 1) {
                EXPECT_EQ(locator.get<Counter>(), before) << first << " then " << second;
            }
        }
    }
}

TEST_F(ServiceLocatorTest, AsynchronousSingletonStartsAtRegistrationAndIsLookedUpOnceReady) {
    Gate gate;
    int started = 0;
    locator_.registerSingletonAsync<Counter>([&gate, &started] {
        ++started;
        return counterAfter(&gate, 42);
    });
    // Started at once, without anybody waiting for it.
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(locator_.isRegistered<Counter>());
    EXPECT_FALSE(locator_.isReady<Counter>());
    try {
        locator_.get<Counter>();
        FAIL() << "looked up before it was ready";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("not ready"), std::string::npos) << error.what();
    }

    std::vector<int> order;
    // The tasks are kept in variables so that both waits are pending together when the gate opens.
    QCoro::Task<void> first = waitForCounter(&locator_, &order, 1);
    QCoro::Task<void> second = waitForCounter(&locator_, &order, 2);
    EXPECT_TRUE(order.empty());

    gate.open();
    // Runs the event loop while it waits, which the creation needs in order to resume. The time
    // left for the test bounds the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return locator_.isReady<Counter>(); },
                                tarnwell::testing::remainingTestWaitMs()));
    // Both waits must have ended by the time the type is seen as ready, in the order in which they
    // began.
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(locator_.get<Counter>()->value, 42);
    EXPECT_EQ(locator_.get<Counter>(), locator_.get<Counter>());
    EXPECT_EQ(started, 1);
    // Once ready, waiting completes at once.
    finish(locator_.waitUntilReady<Counter>());
}

TEST_F(ServiceLocatorTest, FailedAsynchronousCreationIsNeverReady) {
    Gate gate;
    locator_.registerSingletonAsync<Counter>([&gate] { return failureAfter(&gate); });
    // Begun while the creation is still pending, to cover a waiter that is already there when the
    // failure comes.
    QCoro::Task<void> waiting = locator_.waitUntilReady<Counter>();
    gate.open();
    EXPECT_THROW(finish(std::move(waiting)), std::runtime_error);
    // A wait that begins after the failure gets the same kind of error, so the locator has to keep
    // the failure. A lookup reports a logic_error instead.
    EXPECT_THROW(finish(locator_.waitUntilReady<Counter>()), std::runtime_error);
    EXPECT_THROW(locator_.get<Counter>(), std::logic_error);
    EXPECT_FALSE(locator_.isReady<Counter>());
}

TEST_F(ServiceLocatorTest, AsynchronousFactoryThatFailsBeforeItsFirstSuspensionIsCaught) {
    // This lambda has no co_await or co_return, so it is an ordinary function and throws out of
    // the call itself, before any task exists. The registration has to catch that and keep it for
    // the waiters; if it let the error through, the test would end here.
    locator_.registerSingletonAsync<Counter>(
        []() -> QCoro::Task<std::shared_ptr<Counter>> { throw std::runtime_error("at once"); });
    EXPECT_THROW(finish(locator_.waitUntilReady<Counter>()), std::runtime_error);
    EXPECT_THROW(locator_.get<Counter>(), std::logic_error);
}

TEST_F(ServiceLocatorTest, OtherKindsAreReadyAtOnce) {
    locator_.registerFactory<Counter>([] { return std::make_shared<Counter>(); });
    // Nothing is pending for a factory, so waiting for it ends without any creation to wait on.
    finish(locator_.waitUntilReady<Counter>());
    EXPECT_TRUE(locator_.isReady<Counter>());
}

TEST_F(ServiceLocatorTest, CreationStartedBeforeAResetDoesNotSettleALaterRegistration) {
    Gate early;
    Gate late;
    bool earlyMade = false;
    // The creation goes on after the reset and finishes under a registration that is gone. Its
    // result, value 1, must not fill the new registration of the same type, which waits for value
    // 2.
    locator_.registerSingletonAsync<Counter>(
        [&early, &earlyMade] { return counterAfter(&early, 1, &earlyMade); });
    locator_.reset();
    EXPECT_FALSE(locator_.isRegistered<Counter>());

    locator_.registerSingletonAsync<Counter>([&late] { return counterAfter(&late, 2); });
    early.open();
    // Waits on the flag and not on the locator, because the locator must not change when the early
    // counter is made.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return earlyMade; }, tarnwell::testing::remainingTestWaitMs()));
    // Gives whatever follows the early creation a chance to run, so that a wrongly settled
    // registration would show in the checks below.
    QCoreApplication::processEvents();
    EXPECT_FALSE(locator_.isReady<Counter>());
    EXPECT_THROW(locator_.get<Counter>(), std::logic_error);

    late.open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return locator_.isReady<Counter>(); },
                                tarnwell::testing::remainingTestWaitMs()));
    EXPECT_EQ(locator_.get<Counter>()->value, 2);
}

TEST(ModuleLocatorTest, IsOneInstanceForTheProcess) {
    EXPECT_EQ(&sl(), &sl());
    sl().registerSingleton<Counter>(std::make_shared<Counter>());
    EXPECT_TRUE(sl().isRegistered<Counter>());
    // The shared locator lives on after this test, so the registration is removed; a second one
    // for Counter would throw.
    sl().reset();
    EXPECT_FALSE(sl().isRegistered<Counter>());
}

}  // namespace
}  // namespace tarnwell

#include "service_locator_test.moc"
#include "test_deadline.h"
