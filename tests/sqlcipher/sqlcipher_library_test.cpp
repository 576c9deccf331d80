#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace {

// Returns the first column of the first row, or an empty string when the statement fails or has no
// row.
std::string pragma(sqlite3* database, const char* statement) {
    sqlite3_stmt* query = nullptr;
    std::string value;
    if (sqlite3_prepare_v2(database, statement, -1, &query, nullptr) == SQLITE_OK
        && sqlite3_step(query) == SQLITE_ROW) {
        value = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
    }
    sqlite3_finalize(query);
    return value;
}

}  // namespace

// The library built from the amalgamation is SQLCipher 4 on OpenSSL, not a plain SQLite.
TEST(SqlCipherLibrary, ReportsItsCipherVersionAndProvider) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &database), SQLITE_OK);
    // rfind from position 0 tests for a prefix, so text after the version number is allowed.
    EXPECT_EQ(pragma(database, "PRAGMA cipher_version").rfind("4.14.0", 0), 0u)
        << pragma(database, "PRAGMA cipher_version");
    ASSERT_EQ(sqlite3_exec(database, "PRAGMA key = 'secret'", nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_EQ(pragma(database, "PRAGMA cipher_provider"), "openssl");
    EXPECT_EQ(std::string(sqlite3_libversion()), "3.51.3");
    sqlite3_close(database);
}
