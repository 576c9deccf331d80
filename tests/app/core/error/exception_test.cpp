/*
 * Checks the contract of the exception types: the defaults they carry, their text forms, and which
 * ones a catch of the common Exception base stops. Layer exceptions derive from that base and are
 * caught by guarded blocks, while JsonTypeError stands outside it and passes through.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "core/error/api_exception.h"
#include "core/error/custom_exception.h"
#include "core/error/db_exception.h"
#include "core/error/de_serialization_exception.h"
#include "core/error/format_exception.h"
#include "core/error/json_type_error.h"
#include "core/error/mock_sync_crash_exception.h"
#include "support/printers.h"

namespace tarnwell {
namespace {

TEST(ExceptionTest, ApiExceptionWithoutStatusCodeCarries500) {
    const ApiException exception(QStringLiteral("Unexpected answer"));
    EXPECT_EQ(exception.responseCode(), 500);
    EXPECT_EQ(exception.message(), "Unexpected answer");
    // Compares the characters, as what() returns a C string and plain equality would compare
    // pointers.
    EXPECT_STREQ(exception.what(), "Unexpected answer");
    EXPECT_EQ(ApiException(QStringLiteral("Not found"), 404).responseCode(), 404);
}

// The property download's failure detail is this text form.
TEST(ExceptionTest, TheMockSyncCrashNamesItselfAMockBeforeItsMessage) {
    const MockSyncCrashException mock(QStringLiteral("Mock failure on property data download."));
    // Only the text form carries the mock prefix; message() stays as it was given, so the two must
    // not be swapped.
    EXPECT_EQ(exceptionText(mock), QStringLiteral("This is a mock exception for testing purposes: "
                                                  "Mock failure on property data download."));
    EXPECT_EQ(mock.message(), QStringLiteral("Mock failure on property data download."));
}

TEST(ExceptionTest, GuardedBlocksCatchTheLayerExceptionsButNotJsonTypeErrors) {
    // What a guarded block does: catch Exception, let everything else through.
    const auto guarded = [](const std::function<void()>& body) {
        try {
            body();
        } catch (const Exception&) {
            return true;
        }
        return false;
    };

    EXPECT_TRUE(guarded([] { throw ApiException(QStringLiteral("x")); }));
    EXPECT_TRUE(guarded([] { throw CustomException(); }));
    EXPECT_TRUE(guarded([] { throw DBException(); }));
    EXPECT_TRUE(guarded([] { throw DeSerializationException(); }));
    EXPECT_TRUE(guarded([] { throw FormatException(QStringLiteral("x")); }));
    EXPECT_THROW(guarded([] { throw JsonTypeError("wrong shape"); }), JsonTypeError);
    // Fixes the same rule at compile time, so giving JsonTypeError this base breaks the build.
    static_assert(!std::is_base_of_v<Exception, JsonTypeError>);
}

TEST(ExceptionTest, TextFormsNameTheException) {
    // The status code is part of the text, after the message.
    EXPECT_EQ(ApiException(QStringLiteral("Bad gateway"), 502).toString(),
              "ApiException: Bad gateway (status 502)");
    // Without a message the text is the bare type name, with no trailing colon; the "boom" case
    // shows the form with one.
    EXPECT_EQ(CustomException().toString(), "CustomException");
    EXPECT_EQ(DBException().toString(), "DBException");
    EXPECT_EQ(DeSerializationException().toString(), "DeSerializationException");
    EXPECT_EQ(Exception().toString(), "Exception");
    EXPECT_EQ(Exception(QStringLiteral("boom")).toString(), "Exception: boom");
}

}  // namespace
}  // namespace tarnwell
