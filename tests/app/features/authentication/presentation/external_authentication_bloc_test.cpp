/*
 * Exercises the sign-in state holder over a repository with a fake sign-in flow and a state file
 * in a temporary folder. A test writes that file with storeState(), may replace the status stream,
 * and then calls makeBloc(), which takes whatever store and stream are current. From then on the
 * holder's emissions land in seen_, and what the file held at the same moment in written_.
 * handle() and settle() wait for the handlers and then send a marker status down the stream, so
 * that late statuses have arrived before the vectors are compared.
 */
#include "features/authentication/presentation/bloc/external_authentication_bloc.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include "core/utils/persisted_state_store.h"
#include "features/authentication/support/authentication_fixture.h"
#include "features/authentication/support/jwt.h"
#include "support/printers.h"
#include "task_outcome.h"
#include "test_deadline.h"

namespace tarnwell::testing {
namespace {

using Status = AuthenticationStatus;
using oauth::ErrorType;

// A comparable copy of the four state fields the tests look at. The defaulted operator== compares
// them all, so an expectation also fails on a leftover message, error or user.
struct Seen {
    Status status;
    QString message;
    std::optional<ErrorType> errorType;
    std::optional<User> user;
    bool operator==(const Seen&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Seen;
// without it a failed comparison would print raw bytes.
void PrintTo(const Seen& seen, std::ostream* out) {
    *out << toString(seen.status).toStdString() << " \"" << seen.message.toStdString() << '"';
    if (seen.errorType) {
        *out << ' ' << oauth::toString(*seen.errorType).toStdString();
    }
    if (seen.user) {
        *out << ' ' << seen.user->toString().toStdString();
    }
}

Seen seenOf(const AuthenticationState& state) {
    return {state.status, state.message, state.errorType, state.user};
}

Seen plain(Status status) {
    return {status, {}, {}, {}};
}

// The user stays empty, so a test expecting a failure also checks that no user is left in the
// state.
Seen failure(const char* message, ErrorType errorType) {
    return {Status::failure, QString::fromUtf8(message), errorType, {}};
}

const char* const kGenericFailure =
    "authentication failure. Users throw an authentication failure manually.";

// The holder over the repository of the fixture, with its store in the test's folder.
class ExternalAuthenticationBlocTest : public AuthenticationTest {
protected:
    // The base goes first: it checks the folder and opens the registration store. The state store
    // then uses the same folder.
    void SetUp() override {
        AuthenticationTest::SetUp();
        store_ = std::make_unique<PersistedStateStore>(folder_.path());
        PersistedStateStore::install(store_.get());
    }

    void TearDown() override {
        if (bloc_) {
            // A handler still running would work with a holder that is about to be released.
            // EXPECT rather than ASSERT lets the rest of the teardown run even after a timeout.
            EXPECT_TRUE(QTest::qWaitFor([&] { return bloc_->runningHandlers() == 0; },
                                        remainingTestWaitMs()));
        }
        bloc_.reset();
        // The installed pointer does not own the store, so it is taken back before store_ is
        // destroyed with the fixture, and after the holder has gone.
        PersistedStateStore::install(nullptr);
        AuthenticationTest::TearDown();
    }

    // The holder's stored object as text; none for a store without it.
    void storeState(const char* text) {
        // The text is pasted in as raw JSON, so it may be of the wrong shape on purpose: [true]
        // gives {"ExternalAuthenticationBloc":[true]}. A null pointer gives {}, a store without
        // the holder's entry.
        QFile file(folder_.filePath(PersistedStateStore::kFileName));
        // WriteOnly by itself truncates, so a short object leaves no tail of a longer one from the
        // case before.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const std::string stored =
            text == nullptr ? "{}" : R"({"ExternalAuthenticationBloc":)" + std::string(text) + "}";
        file.write(QByteArray::fromStdString(stored));
        file.close();
        // The store is made anew once the file is complete. The assignment destroys the previous
        // store, so the new one has to be installed straight after it.
        store_ = std::make_unique<PersistedStateStore>(folder_.path());
        PersistedStateStore::install(store_.get());
    }

    // What the file on disk holds for the holder.
    std::string storedText() const {
        QFile file(folder_.filePath(PersistedStateStore::kFileName));
        if (!file.open(QIODevice::ReadOnly)) {
            return "no file";
        }
        // With exceptions switched off, unreadable text gives a discarded value, for which
        // contains() is false; it ends as "nothing stored" instead of aborting the test.
        const Json stored = Json::parse(file.readAll().toStdString(), nullptr, false);
        return stored.contains("ExternalAuthenticationBloc")
                   ? stored["ExternalAuthenticationBloc"].dump()
                   : "nothing stored";
    }

    // The repository takes the statusStream_ of this moment, so a test that wants a fresh stream
    // must assign it before this call. Both use cases share that one repository.
    ExternalAuthenticationBloc& makeBloc() {
        repository_ = makeRepository();
        bloc_ = std::make_shared<ExternalAuthenticationBloc>(
            analytics_, repository_, std::make_shared<SignInUseCase>(repository_),
            std::make_shared<SignOutUseCase>(
                repository_, std::make_shared<ClearRegistrationLocalStorageUseCase>()));
        // Connected after construction, so nothing the constructor does is recorded. With the
        // holder as context object, the connection ends when the holder is destroyed.
        QObject::connect(bloc_.get(), &StateHolderBase::stateChanged, bloc_.get(), [this] {
            seen_.push_back(seenOf(bloc_->state()));
            // The file is read inside the signal, so a state that reached the disk only after its
            // emission would show up here with the older content. Entry i belongs to seen_[i].
            written_.push_back(storedText());
        });
        return *bloc_;
    }

    // Runs an event to its end, with every status the stream carried by then: a status after
    // them that the holder shows is seen last, and the stream delivers in order.
    void handle(AuthenticationEvent event) {
        bloc_->add(std::move(event));
        settle();
    }

    void settle() {
        // ASSERT in a helper returns from the helper only; the calling test carries on with its
        // own checks.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return bloc_->runningHandlers() == 0; }, remainingTestWaitMs()));
        const size_t before = seen_.size();
        // The marker has to differ from the status now shown, or its arrival could not be told
        // from the current state. After a sign-in that ended in authenticated it is initial; when
        // the holder shows initial it is unauthenticated.
        const Status marker =
            bloc_->state().status == Status::initial ? Status::unauthenticated : Status::initial;
        statusStream_->add(marker);
        // A growing seen_ is not enough, as an earlier status may arrive first; the last entry
        // must be the marker.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return seen_.size() > before && seen_.back().status == marker; },
                            remainingTestWaitMs()));
        // The marker leaves both vectors, which keeps them in step, but the holder itself still
        // shows it. A test that needs the real final state from the holder must ask before
        // settle().
        seen_.pop_back();
        written_.pop_back();
    }

    std::unique_ptr<PersistedStateStore> store_;
    std::shared_ptr<ExternalAuthenticationRepository> repository_;
    std::shared_ptr<ExternalAuthenticationBloc> bloc_;
    std::vector<Seen> seen_;
    // What the file held when each state of seen_ was emitted.
    std::vector<std::string> written_;
};

// Covers what restoring makes of complete, partial and malformed objects. A missing or null
// userOid under a true isAuthenticated is a failure with an analytics event, while a userOid of
// the wrong type, such as 7, falls back to initial without one. The file is compared as text, so
// the third case also shows that the keys are written back in a fixed order, whatever order they
// were read in.
TEST_F(ExternalAuthenticationBlocTest, RestoresFromTheStoredObjectAndWritesItBack) {
    const char* const kFalse = R"({"isAuthenticated":false})";
    const struct {
        const char* stored;
        Seen state;
        const char* written;
        std::vector<QString> events;
    } cases[] = {
        {nullptr, plain(Status::initial), kFalse, {}},
        {R"({"userOid":"a","name":"b","isAuthenticated":true})",
         {Status::authenticated, "", {}, User(std::nullopt, "a", "b")},
         R"({"userOid":"a","name":"b","isAuthenticated":true})",
         {}},
        {R"({"isAuthenticated":true,"name":"b","userOid":"a"})",
         {Status::authenticated, "", {}, User(std::nullopt, "a", "b")},
         R"({"userOid":"a","name":"b","isAuthenticated":true})",
         {}},
        {kFalse, plain(Status::unauthenticated), kFalse, {}},
        {R"({"isAuthenticated":true,"name":"b"})",
         failure("User oid is null although user is authenticated.", ErrorType::invalidJson),
         kFalse,
         {"hydrated_bloc _oid_is_null"}},
        {R"({"isAuthenticated":true,"userOid":null,"name":"b"})",
         failure("User oid is null although user is authenticated.", ErrorType::invalidJson),
         kFalse,
         {"hydrated_bloc _oid_is_null"}},
        {R"({"isAuthenticated":true,"userOid":"a"})",
         failure("Username is null although user is authenticated.", ErrorType::invalidJson),
         kFalse,
         {"hydrated_bloc _name_is_null"}},
        {R"({})", plain(Status::initial), kFalse, {}},
        {R"({"isAuthenticated":"yes"})", plain(Status::initial), kFalse, {}},
        {R"({"isAuthenticated":true,"userOid":7,"name":"b"})", plain(Status::initial), kFalse, {}},
        {R"([true])", plain(Status::initial), kFalse, {}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.stored != nullptr ? testCase.stored : "nothing stored");
        storeState(testCase.stored);
        analytics_->events.clear();
        // Replaced before makeBloc(), so that this case's repository does not share a stream with
        // the holder of the case before.
        statusStream_ = std::make_shared<AuthenticationStatusStreamManager>();
        seen_.clear();
        written_.clear();

        const ExternalAuthenticationBloc& bloc = makeBloc();

        EXPECT_EQ(seenOf(bloc.state()), testCase.state);
        EXPECT_EQ(storedText(), testCase.written);
        EXPECT_EQ(analytics_->names(), testCase.events);
        // Restoring is not a change of state.
        EXPECT_EQ(seen_, std::vector<Seen>{});
        // Released before the next storeState() replaces the store this holder was made with.
        bloc_.reset();
    }
}

// Each case restores a state, sends one status event and compares the emissions without the
// marker. For the last case the holder restores unauthenticated, ignores the authenticated event
// and shows only the marker, which settle() removes, so the expected list is empty.
TEST_F(ExternalAuthenticationBlocTest, StatusEventsMoveTheStateAsTheirStatusSays) {
    const struct {
        const char* name;
        const char* stored;
        Status event;
        std::vector<Seen> seen;
    } cases[] = {
        // The first emission is made even when it equals the restored state.
        {"initial at the start", nullptr, Status::initial, {plain(Status::initial)}},
        {"unauthenticated", nullptr, Status::unauthenticated, {plain(Status::unauthenticated)}},
        {"failure from elsewhere",
         nullptr,
         Status::failure,
         {failure(kGenericFailure, ErrorType::unexpectedError)}},
        {"authenticated changes nothing",
         R"({"isAuthenticated":false})",
         Status::authenticated,
         {}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        storeState(testCase.stored);
        statusStream_ = std::make_shared<AuthenticationStatusStreamManager>();
        seen_.clear();
        written_.clear();
        makeBloc();

        handle(AuthenticationStatusChanged{testCase.event});

        EXPECT_EQ(seen_, testCase.seen);
        bloc_.reset();
    }
}

// An empty windowToken stands for a window closed by the user. The id claim 4 reaches the user in
// the state but not the stored text, which is why a restored user, as in the first test, has no
// id.
TEST_F(ExternalAuthenticationBlocTest, SignInEndsInTheStateItsTokenGives) {
    const struct {
        const char* name;
        std::optional<QString> windowToken;
        Seen outcome;
        const char* written;
    } cases[] = {
        {"a user's token",
         jwtWith({{"id", 4}, {"oid", "oid-ada"}, {"name", "Ada"}}),
         {Status::authenticated, "", {}, User(4, "oid-ada", "Ada")},
         R"({"userOid":"oid-ada","name":"Ada","isAuthenticated":true})"},
        {"window closed",
         {},
         failure("error type :ErrorType.accessDeniedOrAuthenticationCanceled error message "
                 "Access denied or authentication canceled.",
                 ErrorType::accessDeniedOrAuthenticationCanceled),
         R"({"isAuthenticated":false})"},
        {"no oid claim", jwtWith({{"name", "Ada"}}),
         failure("authentication failure. User oid is null after authenticated.",
                 ErrorType::unexpectedError),
         R"({"isAuthenticated":false})"},
        {"null name claim", jwtWith({{"oid", "oid-ada"}, {"name", nullptr}}),
         failure("authentication failure. Username is null after authenticated.",
                 ErrorType::unexpectedError),
         R"({"isAuthenticated":false})"},
        {"payload that is not a token's", QStringLiteral("not.a-token.at-all"),
         failure("authentication failure. Access token cannot be read after authenticated.",
                 ErrorType::unexpectedError),
         R"({"isAuthenticated":false})"},
        {"oid claim of the wrong type", jwtWith({{"oid", 7}, {"name", "Ada"}}),
         failure("authentication failure. Access token cannot be read after authenticated.",
                 ErrorType::unexpectedError),
         R"({"isAuthenticated":false})"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        storeState(nullptr);
        statusStream_ = std::make_shared<AuthenticationStatusStreamManager>();
        seen_.clear();
        written_.clear();
        flow_.windowToken = testCase.windowToken;
        // No token may be left over from the case before, or the outcome would not come from this
        // case's windowToken.
        flow_.cachedToken.reset();
        makeBloc();

        // This event is what starts the sign-in; its handler runs until the outcome has been
        // emitted.
        handle(AuthenticationStatusChanged{Status::authenticating});

        // The repository's own status, which came after, changed nothing.
        EXPECT_EQ(seen_, (std::vector<Seen>{plain(Status::authenticating), testCase.outcome}));
        // settle() has removed the marker's entry, so the last one belongs to the outcome.
        EXPECT_EQ(written_.back(), testCase.written);
        bloc_.reset();
    }
}

// Starts from a registered device and a signed-in user, then checks that the registration context
// is already cleared when a listener first hears of the sign-out.
TEST_F(ExternalAuthenticationBlocTest, SignOutIsSeenOnceTheContextIsGone) {
    registerDevice();
    storeState(R"({"userOid":"a","name":"b","isAuthenticated":true})");
    flow_.cachedToken = QStringLiteral("token-1");
    makeBloc();
    std::vector<std::pair<IAuthenticationStateSource::Status, bool>> heard;
    QObject receiver;
    bloc_->listen(&receiver, [&heard](IAuthenticationStateSource::Status status) {
        // isActive() is sampled inside the callback: read after the sign-out it would be false in
        // any case and say nothing about the order.
        heard.emplace_back(status, RegistrationLocalStorage::isActive());
    });

    bloc_->requestLogout();
    settle();

    EXPECT_EQ(seen_, std::vector<Seen>{plain(Status::unauthenticated)});
    ASSERT_FALSE(heard.empty());
    // Just the first notification is checked, since the marker from settle() changes the state
    // again.
    EXPECT_EQ(heard.front(),
              std::make_pair(IAuthenticationStateSource::Status::unauthenticated, false));
    EXPECT_EQ(written_.front(), R"({"isAuthenticated":false})");
    EXPECT_EQ(flow_.cachedToken, std::nullopt);
    EXPECT_EQ(registrationCheckResets_, 1);
}

TEST_F(ExternalAuthenticationBlocTest, FailedSignOutLeavesTheStateAsItWas) {
    storeState(R"({"userOid":"a","name":"b","isAuthenticated":true})");
    // Makes the fake flow's logout fail, so the sign-out stops with an error.
    flow_.logoutError = "the secure storage is locked";
    makeBloc();

    bloc_->requestLogout();
    // A plain wait instead of settle(), whose marker would move the holder to initial before
    // signedInOid() is read below.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return bloc_->runningHandlers() == 0; }, remainingTestWaitMs()));
    EXPECT_EQ(bloc_->signedInOid(), "a");
    settle();

    // Not even the status that a sign-out would have put on the stream came.
    EXPECT_EQ(seen_, std::vector<Seen>{});
}

// The holder's close() reaches through to the stream it listens to, so that stream cannot be used
// for another holder afterwards.
TEST_F(ExternalAuthenticationBlocTest, ClosingEndsTheStatusStream) {
    makeBloc();
    finish(bloc_->close());
    EXPECT_TRUE(statusStream_->stream().isClosed());
}

}  // namespace
}  // namespace tarnwell::testing
