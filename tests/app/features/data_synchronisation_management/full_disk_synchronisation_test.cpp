// The manual synchronisation over the real services on a disk that fills during the run: the run
// fails with the full disk and leaves nothing stuck, so that "Try Again" works once there is
// room, and brings every dataset in.
#include "features/data_synchronisation_management/support/manual_synchronisation_fixture.h"
#include "support/small_disk.h"

namespace tarnwell::testing {

namespace full_disk_synchronisation_cases {

using namespace manual_synchronisation;
using Kind = DataSynchronisationManagementState::Kind;

// Room for the journals of the datasets as shipped, not for the file to grow by the contacts.
constexpr qint64 kRoomLeft = 256 * 1024;
constexpr int kContacts = 4000;

// The suite's database file lies on the small disk from its first opening.
class FullDiskSynchronisationTest : public ManualSynchronisationTest {
public:
    static void SetUpTestSuite() {
        disk_ = std::make_unique<SmallDisk>(QStringLiteral(TARNWELL_SQLCIPHER_PATH));
        ManualSynchronisationTest::SetUpTestSuite();
    }
    static void TearDownTestSuite() {
        ManualSynchronisationTest::TearDownTestSuite();
        disk_.reset();
    }

protected:
    // The sample contacts many times over, each with ids of its own: far more than the pages the
    // file has left.
    static nlohmann::ordered_json manyContacts() {
        const nlohmann::ordered_json sample =
            server().admin("GET", "/admin/datasets/contacts", nullptr, 200);
        nlohmann::ordered_json contacts = nlohmann::ordered_json::array();
        for (int n = 0; n < kContacts; ++n) {
            nlohmann::ordered_json contact = sample.at(n % sample.size());
            contact["id"] = 100000 + n;
            contact["fullName"] = contact["fullName"].get<std::string>() + " " + std::to_string(n);
            for (auto& phone : contact["phoneNumber"]) {
                phone["phone_Id"] = phone["phone_Id"].get<int>() * 10000 + n;
            }
            for (auto& email : contact["emailAddress"]) {
                email["email_Id"] = email["email_Id"].get<int>() * 10000 + n;
            }
            contacts.push_back(std::move(contact));
        }
        return contacts;
    }

    static std::int64_t syncControlRowsOfDatasets() {
        return *select(QStringLiteral("SELECT count(*) AS n FROM sync_control_schema"))
                    .front()
                    .integer(QStringLiteral("n"));
    }

    inline static std::unique_ptr<SmallDisk> disk_;
};

TEST_F(FullDiskSynchronisationTest, ARunThatFillsTheDiskFailsAndTryAgainWorksOnceThereIsRoom) {
    server().admin("PUT", "/admin/datasets/contacts", manyContacts());
    disk_->leaveRoom(kRoomLeft);
    const DataSynchronisationManagementState failed = synchronise(false, false, true);
    ASSERT_EQ(failed.kind(), Kind::dataSynchronisationFailureResult);
    const QString lines = linesOf(failed).join(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("database or disk is full"))) << lines.toStdString();
    EXPECT_FALSE(lines.contains(QStringLiteral("within a transaction"))) << lines.toStdString();
    EXPECT_GT(disk_->refusedWrites(), 0);
    // The datasets that failed are not taken for downloaded.
    EXPECT_LT(syncControlRowsOfDatasets(), kOfflinePaths.size());

    // Space is freed; "Try Again" applies its corrections and runs the same groups.
    disk_->makeRoom();
    finish(sl().get<DataSynchronisationCorrectionService>()
               ->correctLocalDataFromSynchronisationFailureResult(failed.failureDetails()));
    const DataSynchronisationManagementState again = synchronise(false, false, true);
    EXPECT_EQ(linesOf(again), QStringList());
    EXPECT_EQ(again.kind(), Kind::dataSynchronisationSuccessResult);
    EXPECT_EQ(syncControlRowsOfDatasets(), kOfflinePaths.size());
    EXPECT_EQ(rowsOf("record_classification_schema"),
              std::int64_t(sampleSize("record-classification")));
    EXPECT_EQ(rowsOf("contact_schema"), std::int64_t(sampleSize("contacts")));
}

}  // namespace full_disk_synchronisation_cases

}  // namespace tarnwell::testing
