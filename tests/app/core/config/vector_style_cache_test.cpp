#include <gtest/gtest.h>

#include "core/config/map_constants.h"
#include "dev_server_process.h"
#include "mapview/style_reader.h"
#include "task_outcome.h"

namespace tarnwell {
namespace {

using testing::DevServerProcess;
using testing::finish;

const char kStylePath[] = "/maps/v0/maps/orvale-street/style-descriptor";

// The street style from the local server, read through the process-wide style slot.
class VectorStyleCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_.start();
        MapConstants::setMapsEndpoint(server_.baseUrl());
        MapConstants::forgetVectorMapStyle();
    }
    void TearDown() override {
        MapConstants::forgetVectorMapStyle();
        MapConstants::setMapsEndpoint({});
    }

    static QString styleAddress() { return TileLayerConstants(MapConstants::street()).mapUrl; }

    int styleRequests() const {
        int count = 0;
        for (const auto& entry : server_.requests()) {
            count += entry.at("path") == kStylePath ? 1 : 0;
        }
        return count;
    }

    DevServerProcess server_;
};

TEST_F(VectorStyleCacheTest, TheFirstStyleReadServesEveryAddressAfterwards) {
    const auto style = finish(MapConstants::readVectorMapStyle(styleAddress()));
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(styleRequests(), 1);

    server_.clearRequests();
    for (const QString& other :
         {styleAddress(), QStringLiteral("http://127.0.0.1:1/maps/v0/maps/other/style-descriptor"),
          QStringLiteral("not an address")}) {
        EXPECT_EQ(finish(MapConstants::readVectorMapStyle(other)), style);
    }
    EXPECT_TRUE(server_.requests().empty());
}

TEST_F(VectorStyleCacheTest, AFailedReadKeepsNothingAndTheNextReadsAgain) {
    const struct {
        const char* name;
        nlohmann::ordered_json fault;
    } faults[] = {
        {"an error status", {{"status", 503}}},
        {"a dropped connection", {{"drop", true}}},
        {"a body that is not JSON", {{"malformed", true}}},
    };
    for (const auto& failing : faults) {
        SCOPED_TRACE(failing.name);
        nlohmann::ordered_json fault = failing.fault;
        fault["method"] = "GET";
        fault["path"] = kStylePath;
        fault["times"] = 1;
        server_.addFault(fault);
        EXPECT_THROW(finish(MapConstants::readVectorMapStyle(styleAddress())),
                     mapview::StyleReadError);
        server_.clearRequests();
        const auto style = finish(MapConstants::readVectorMapStyle(styleAddress()));
        EXPECT_NE(style, nullptr);
        EXPECT_EQ(styleRequests(), 1);
        MapConstants::forgetVectorMapStyle();
    }
}

TEST_F(VectorStyleCacheTest, ReadsStartedBeforeTheFirstAnswerEachRun) {
    QCoro::Task<std::shared_ptr<const mapview::VectorStyle>> first =
        MapConstants::readVectorMapStyle(styleAddress());
    QCoro::Task<std::shared_ptr<const mapview::VectorStyle>> second =
        MapConstants::readVectorMapStyle(styleAddress());
    const auto firstStyle = finish(std::move(first));
    const auto secondStyle = finish(std::move(second));
    ASSERT_NE(firstStyle, nullptr);
    ASSERT_NE(secondStyle, nullptr);
    EXPECT_NE(firstStyle, secondStyle);
    EXPECT_EQ(styleRequests(), 2);
    // The slot holds the one stored last, and no read follows.
    const auto cached = finish(MapConstants::readVectorMapStyle(styleAddress()));
    EXPECT_TRUE(cached == firstStyle || cached == secondStyle);
    EXPECT_EQ(styleRequests(), 2);
}

}  // namespace
}  // namespace tarnwell
