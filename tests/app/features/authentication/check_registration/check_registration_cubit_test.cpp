/*
 * Exercises the registration check with its two use cases faked: a lookup of the user by oid, then
 * a restore of the context if the user is known. The lookup's answer decides whether the restore
 * runs, and a failure in either ends in the same error state. The check's task ends with the
 * lookup, so checkAndSettle() goes on waiting until a second state has been emitted. Tests then
 * compare the recorded states with the calls each fake received.
 */
#include "features/authentication/features/check_registration/presentation/cubit/check_registration_cubit.h"

#include <gtest/gtest.h>

#include <QTest>

#include "core/error/failures.h"
#include "core/presentation/support/fake_analytics_service.h"
#include "features/login/support/sign_in_road_fakes.h"
#include "state_recorder.h"
#include "task_outcome.h"
#include "test_deadline.h"

namespace tarnwell {
namespace {

using testing::FakeUseCase;
using testing::finish;
using IsRegistered = FakeUseCase<bool, UniqueUsernameParam>;
using InitContext = FakeUseCase<Unit, User>;

class CheckRegistrationCubitTest : public ::testing::Test {
protected:
    void checkAndSettle() {
        finish(cubit_.checkUserRegistration(QStringLiteral("oid-1"), QStringLiteral("Ana")));
        // Two states make a full check: first the checking state, then the one it ends in. Waiting
        // for the task alone could return while the restore is still running.
        ASSERT_TRUE(QTest::qWaitFor([this] { return states_.size() >= 2; },
                                    tarnwell::testing::remainingTestWaitMs()));
    }

    std::shared_ptr<testing::FakeAnalyticsService> analytics_ =
        std::make_shared<testing::FakeAnalyticsService>();
    std::shared_ptr<IsRegistered> isRegistered_ = std::make_shared<IsRegistered>(Right(true));
    std::shared_ptr<InitContext> init_ = std::make_shared<InitContext>(Right());
    // Declaration order matters here: the cubit takes the fakes above it, the recorder takes the
    // cubit, and states_ refers to the recorder's list.
    CheckRegistrationCubit cubit_{analytics_, isRegistered_, init_};
    // Every state the holder emits, in order.
    testing::StateRecorder<CheckRegistrationCubit> recorder_{cubit_};
    std::vector<CheckRegistrationState>& states_ = recorder_.states;
};

TEST_F(CheckRegistrationCubitTest, AKnownUserHasTheContextRestoredBeforeTheCheckEnds) {
    checkAndSettle();

    ASSERT_EQ(isRegistered_->calls.size(), 1u);
    EXPECT_EQ(isRegistered_->calls[0].oid, QStringLiteral("oid-1"));
    ASSERT_EQ(init_->calls.size(), 1u);
    // The first field of the user is empty, because the check is given nothing but the oid and the
    // name.
    EXPECT_EQ(init_->calls[0], User(std::nullopt, QStringLiteral("oid-1"), QStringLiteral("Ana")));
    const std::vector<CheckRegistrationState> expected = {
        CheckRegistrationCheckingState{QStringLiteral("Ana"), QStringLiteral("oid-1")},
        CheckRegistrationCheckedState{true}};
    // The whole list is compared, so an extra state or a different order would fail as well.
    EXPECT_EQ(states_, expected);
    EXPECT_TRUE(analytics_->events.empty());
}

TEST_F(CheckRegistrationCubitTest, AnUnknownUserEndsUnregisteredWithoutTouchingTheContext) {
    // False is a proper answer and not a failure: the check ends normally, with registered set to
    // false.
    isRegistered_->answer(Right(false));
    checkAndSettle();

    EXPECT_TRUE(init_->calls.empty());
    EXPECT_EQ(states_.back(), CheckRegistrationState(CheckRegistrationCheckedState{false}));
}

TEST_F(CheckRegistrationCubitTest, AFailedLookupIsLoggedAndShowsItsMessage) {
    isRegistered_->answer(
        Left(DBFailure(QStringLiteral("Query oid from db failed on exception: disk I/O error"))));
    checkAndSettle();

    // The failure is logged as one event, while its message goes unchanged into the error state.
    EXPECT_EQ(analytics_->names(), std::vector<QString>{QStringLiteral("oid_not_found_from_db")});
    EXPECT_EQ(states_.back(),
              CheckRegistrationState(CheckRegistrationOidErrorOidDBQueryException{
                  QStringLiteral("Query oid from db failed on exception: disk I/O error")}));
    EXPECT_TRUE(init_->calls.empty());
}

// A known user without a registration marked latest would otherwise wait on the checking page
// for ever.
TEST_F(CheckRegistrationCubitTest, ARestoreThatThrowsEndsOnTheFailurePageWithTheError) {
    init_->throwing = QStringLiteral("No registration is marked as the latest sign-in");
    checkAndSettle();

    // The pointer is null if the check ended in another state, so this is asserted before the
    // message is read.
    const auto* failed = std::get_if<CheckRegistrationOidErrorOidDBQueryException>(&states_.back());
    ASSERT_NE(failed, nullptr);
    // Looks for a part of the text only, because the message of a thrown error may have a prefix
    // added to it.
    EXPECT_TRUE(failed->message.contains(QStringLiteral("marked as the latest sign-in")));
}

// A restore that answers with a failure has not set up the context: the user is not let on as
// registered.
TEST_F(CheckRegistrationCubitTest, ARestoreThatFailsEndsOnTheFailurePageWithItsMessage) {
    init_->answer(Left(DBFailure(QStringLiteral("No registration is marked as the latest"))));
    checkAndSettle();

    // A returned failure, unlike a thrown one, passes its message on word for word, so the full
    // state can be compared.
    EXPECT_EQ(states_.back(), CheckRegistrationState(CheckRegistrationOidErrorOidDBQueryException{
                                  QStringLiteral("No registration is marked as the latest")}));
}

TEST_F(CheckRegistrationCubitTest, TheCheckReturnsOnceTheLookupHasAnsweredNotAfterTheRestore) {
    // The restore is held back, so finish() can complete only if the check does not wait for it.
    // The state is still checking at that point, and releasing the restore brings the checked
    // state.
    init_->held = true;
    finish(cubit_.checkUserRegistration(QStringLiteral("oid-1"), QStringLiteral("Ana")));

    EXPECT_EQ(isRegistered_->calls.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<CheckRegistrationCheckingState>(cubit_.state()));
    init_->held = false;
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return std::holds_alternative<CheckRegistrationCheckedState>(cubit_.state()); },
        tarnwell::testing::remainingTestWaitMs()));
}

TEST_F(CheckRegistrationCubitTest, SignOutResetsSoTheNextSignInChecksAgain) {
    checkAndSettle();
    IRegistrationCheck& check = cubit_;
    check.resetInitialState();
    EXPECT_TRUE(std::holds_alternative<CheckRegistrationInitialState>(cubit_.state()));

    isRegistered_->answer(Right(false));
    finish(cubit_.checkUserRegistration(QStringLiteral("oid-2"), QStringLiteral("Ben")));
    // Waits on the current state and not through checkAndSettle(), because the recorder still has
    // the first check's states and its count of two would be met at once.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] {
            return cubit_.state() == CheckRegistrationState(CheckRegistrationCheckedState{false});
        },
        tarnwell::testing::remainingTestWaitMs()));
    // The first check's call is still in the list, so the last entry is the one that belongs to
    // Ben.
    EXPECT_EQ(isRegistered_->calls.back().oid, QStringLiteral("oid-2"));
}

}  // namespace
}  // namespace tarnwell
