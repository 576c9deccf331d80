// The permissions plug-in on a real engine messenger, asked through the module's service.
#include "permissions/permissions_plugin.h"

#include <gtest/gtest.h>

#include "core/error/platform_exception.h"
#include "core/platform/platform_channel.h"
#include "core/services/device/permission_service.h"
#include "message_router.h"
#include "support/printers.h"
#include "task_outcome.h"

namespace tarnwell {
namespace {

using quillmere::Permission;
using quillmere::PermissionStatus;
using testing::finish;

// Asked for together in one request and then checked one by one, so each case also shows which
// permissions its list must leave granted.
constexpr Permission kAll[] = {Permission::camera,   Permission::microphone,
                               Permission::location, Permission::locationWhenInUse,
                               Permission::photos,   Permission::photosAddOnly};

// Connects the service to the plug-in through the router's messenger. The list of denied
// permissions is not set here: the plug-in is registered once, and each case changes the variable
// afterwards, so the list has to be read at the time of a call.
class PermissionsPluginTest : public ::testing::Test {
protected:
    void SetUp() override {
        PermissionsPluginRegisterWithRegistrar(&registrar_);
        PlatformChannel::setMessenger(router_.messenger());
    }
    void TearDown() override {
        // The variable would otherwise stay denied for later tests in the same process.
        qunsetenv("TARNWELL_PERMISSIONS_DENIED");
        PlatformChannel::setMessenger(nullptr);
    }

    engine::MessageRouter router_;
    TwPluginRegistrar registrar_{"permissions", router_.messenger()};
    PermissionService service_;
};

TEST_F(PermissionsPluginTest, APermissionIsDeniedExactlyWhenTheListNamesIt) {
    struct Case {
        const char* denied;  // nullptr: the variable is not set
        std::vector<Permission> refused;
    };
    // Spaces around a name are ignored, but it must match whole and in its exact case: "location"
    // does not refuse locationWhenInUse, nor "photos" photosAddOnly, and "Camera" refuses nothing.
    // Unknown names and empty entries are skipped, and an empty list is the same as none.
    const Case cases[] = {
        {nullptr, {}},
        {"", {}},
        {"camera", {Permission::camera}},
        {"location, photos ,microphone",
         {Permission::microphone, Permission::location, Permission::photos}},
        {"locationWhenInUse,photosAddOnly",
         {Permission::locationWhenInUse, Permission::photosAddOnly}},
        {"Camera,storage,,", {}},
    };
    for (const Case& test : cases) {
        if (test.denied == nullptr) {
            qunsetenv("TARNWELL_PERMISSIONS_DENIED");
        } else {
            qputenv("TARNWELL_PERMISSIONS_DENIED", test.denied);
        }
        const std::map<Permission, PermissionStatus> requested =
            finish(service_.request(std::vector<Permission>(std::begin(kAll), std::end(kAll))));
        // Stops the test if an answer is missing, before at() below would throw for it.
        ASSERT_EQ(requested.size(), std::size(kAll));
        for (Permission permission : kAll) {
            const bool refused = std::ranges::find(test.refused, permission) != test.refused.end();
            const PermissionStatus expected =
                refused ? PermissionStatus::denied : PermissionStatus::granted;
            // A std::string cannot be made from a null pointer, so the unset case gets a text of
            // its own.
            const std::string label = std::string(test.denied ? test.denied : "(unset)") + " / "
                                      + PermissionService::nameOf(permission);
            EXPECT_EQ(finish(service_.check(permission)), expected) << label;
            EXPECT_EQ(requested.at(permission), expected) << label;
        }
    }
}

TEST_F(PermissionsPluginTest, AnUnknownPermissionIsABadArgument) {
    // A single unknown name refuses the whole request, even next to a valid one. Missing
    // arguments, or a plain string where a list belongs, are refused too.
    const std::pair<const char*, Json> calls[] = {
        {"checkPermissionStatus", Json{{"permission", "storage"}}},
        {"checkPermissionStatus", Json()},
        {"requestPermissions", Json{{"permissions", {"camera", "storage"}}}},
        {"requestPermissions", Json{{"permissions", "camera"}}},
    };
    for (const auto& [method, arguments] : calls) {
        try {
            // Goes through the raw channel, because the Permission type has no value for
            // "storage".
            finish(PlatformChannel("tarnwell/permissions").invoke(method, arguments));
            ADD_FAILURE() << method << " accepted " << arguments.dump();
        } catch (const PlatformException& error) {
            EXPECT_EQ(error.code(), QStringLiteral("bad_arguments")) << arguments.dump();
        }
    }
}

}  // namespace
}  // namespace tarnwell
