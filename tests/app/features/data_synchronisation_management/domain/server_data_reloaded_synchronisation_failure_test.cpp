/*
 * Checks that the reload failure keeps its dataset when held as a general AnyFailure, and what
 * counts when two failures are compared.
 */
#include "features/data_synchronisation_management/domain/server_data_reloaded_synchronisation_failure.h"

#include <gtest/gtest.h>

#include "core/error/any_failure.h"
#include "core/error/failures.h"

namespace tarnwell::testing {

TEST(ServerDataReloadedSynchronisationFailureTest, NamesItsDatasetThroughACopy) {
    const AnyFailure failure(ServerDataReloadedSynchronisationFailure(
        DatasetName::register_, QStringLiteral("Register: reloaded"),
        QStringLiteral("Status code 416")));

    // The dataset name is not read from AnyFailure itself: as() first gives back the concrete
    // class, or null for another one, hence the check before use.
    const auto* reloaded = failure.as<ServerDataReloadedSynchronisationFailure>();
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->datasetName(), DatasetName::register_);
    EXPECT_EQ(failure.message(), QStringLiteral("Register: reloaded"));
    EXPECT_EQ(failure.detail(), QStringLiteral("Status code 416"));
}

TEST(ServerDataReloadedSynchronisationFailureTest, EqualityIsClassMessageAndDetailOnly) {
    const ServerDataReloadedSynchronisationFailure registers(
        DatasetName::register_, QStringLiteral("m"), QStringLiteral("d"));
    const ServerDataReloadedSynchronisationFailure contacts(
        DatasetName::contact, QStringLiteral("m"), QStringLiteral("d"));
    const ServerDataReloadedSynchronisationFailure otherDetail(
        DatasetName::register_, QStringLiteral("m"), QStringLiteral("e"));
    const ApiFailure sameTextOtherClass(QStringLiteral("m"), QStringLiteral("d"));

    // Register and contact compare equal because the dataset is left out of equality. Code that
    // needs to tell them apart must compare datasetName() itself.
    EXPECT_TRUE(registers == contacts);
    EXPECT_FALSE(registers == otherDetail);
    // Message and detail are the same here; the class alone makes the difference.
    EXPECT_FALSE(registers == sameTextOtherClass);
}

}  // namespace tarnwell::testing
