// Closes the database after the last test of the program, before the process exits: the exit
// handlers shut the SQLite library down before the destructors of the holders that a test made
// before the first opening, and closing a file after that crashes.
#include <gtest/gtest.h>

#include "core/data/datasource/db/tables/db.h"

namespace tarnwell::testing {
namespace {

class DatabaseClosingEnvironment final : public ::testing::Environment {
public:
    void TearDown() override { DB::close(); }
};

// Registered before main() runs the tests; the framework owns it.
[[maybe_unused]] ::testing::Environment* const databaseClosingEnvironment =
    ::testing::AddGlobalTestEnvironment(new DatabaseClosingEnvironment);

}  // namespace
}  // namespace tarnwell::testing
