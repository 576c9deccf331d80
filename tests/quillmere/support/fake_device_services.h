/*
 * Replaces the engine's location, permission, screen and folder services with fakes that a test
 * steers through public fields. Creating a FakeDeviceServices makes it the active one and
 * registers a factory for each interface; a factory looks up the active object only when it is
 * called and hands out that object's fake. Tests set the answers before the engine asks and read
 * the recorded calls afterwards. The active pointer is shared, so keep one such object alive at a
 * time.
 */
#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

#include "quillmere/src/core/device_service_error.h"
#include "quillmere/src/core/i_device_folders.h"
#include "quillmere/src/core/i_geolocation.h"
#include "quillmere/src/core/i_keep_screen_awake.h"
#include "quillmere/src/core/i_permissions.h"
#include "quillmere/src/core/i_position_stream.h"
#include "quillmere/src/global/engine_services.h"

namespace quillmere::testing {

// A position stream whose positions the test gives.
class FakePositionStream final : public IPositionStream {
public:
    using IPositionStream::IPositionStream;

    // Slots connected directly have run by the time this returns.
    void give(const Position& position) { emit positionChanged(position); }
};

// Opens fake streams; a refused permission makes each stream fail right after it opens, and
// positions to come "at once" are given on the next turn of the event loop.
class FakeGeolocation final : public IGeolocation {
public:
    [[nodiscard]] QCoro::Task<bool> isLocationServiceEnabled() override { co_return true; }
    [[nodiscard]] QCoro::Task<std::optional<Position>> getLastKnownPosition() override {
        ++lastKnownRequests;
        std::optional<Position> known = lastKnown;
        co_return known;
    }
    // The current answer, or a "timeout" failure without one.
    [[nodiscard]] QCoro::Task<Position> getCurrentPosition(
        LocationAccuracy, std::chrono::milliseconds timeLimit) override {
        ++currentRequests;
        // The limit is only recorded: a missing answer fails at once instead of waiting for it.
        currentTimeLimits.push_back(timeLimit);
        if (!currentAnswer) {
            throw DeviceServiceError(QStringLiteral("timeout"),
                                     QStringLiteral("No position within the time limit"));
        }
        Position position = *currentAnswer;
        co_return position;
    }
    std::unique_ptr<IPositionStream> positionStream(LocationSettings settings) override {
        opened.push_back(settings);
        auto stream = std::make_unique<FakePositionStream>();
        // The caller owns the stream. This QPointer follows the newest one and turns null when
        // that stream is destroyed.
        current = stream.get();
        QPointer<FakePositionStream> made(stream.get());
        // Taking the positions out empties atOnce, so they go to this stream only and the next one
        // starts without them.
        const std::vector<Position> first = std::exchange(atOnce, {});
        // Copied now, so changing refused later affects only streams opened after the change.
        const bool refuse = refused;
        // The zero timer fires once control is back in the event loop, which gives the caller time
        // to connect to the stream it is about to receive. The lambda holds a QPointer because the
        // stream may be gone by then.
        QTimer::singleShot(0, [made, first, refuse] {
            if (made && refuse) {
                emit made->failed(QStringLiteral("permission_denied"),
                                  QStringLiteral("Location permission was denied"));
            }
            for (const Position& position : first) {
                // Checked again for each position, since a slot handling the one before may have
                // destroyed the stream.
                if (made) {
                    made->give(position);
                }
            }
        });
        return stream;
    }

    std::vector<LocationSettings> opened;
    QPointer<FakePositionStream> current;
    std::optional<Position> lastKnown;
    // Set by default, so a request succeeds unless the test resets it to get the timeout.
    std::optional<Position> currentAnswer = Position{};
    int lastKnownRequests = 0;
    int currentRequests = 0;
    std::vector<std::chrono::milliseconds> currentTimeLimits;
    std::vector<Position> atOnce;
    bool refused = false;
};

// One flag answers for all permissions alike. Only request leaves a record; check does not. A
// permission asked for twice in one call is recorded twice but has a single entry in the answer.
class FakePermissions final : public IPermissions {
public:
    [[nodiscard]] QCoro::Task<PermissionStatus> check(Permission) override {
        const PermissionStatus status =
            refused ? PermissionStatus::denied : PermissionStatus::granted;
        co_return status;
    }
    [[nodiscard]] QCoro::Task<std::map<Permission, PermissionStatus>> request(
        std::vector<Permission> permissions) override {
        std::map<Permission, PermissionStatus> answered;
        for (Permission permission : permissions) {
            requests.push_back(permission);
            answered[permission] = refused ? PermissionStatus::denied : PermissionStatus::granted;
        }
        co_return answered;
    }

    std::vector<Permission> requests;
    bool refused = false;
};

class FakeKeepScreenAwake final : public IKeepScreenAwake {
public:
    [[nodiscard]] QCoro::Task<bool> setKeepScreenAwake(bool on) override {
        calls.push_back(on);
        // Answers with the state asked for, as if the change had worked.
        co_return on;
    }

    std::vector<bool> calls;
};

class FakeDeviceFolders final : public IDeviceFolders {
public:
    QString temporaryFolder() const override { return temporary; }
    std::optional<QString> downloadsFolder() const override { return downloads; }

    QString temporary;
    // Without a value until a test sets one, which stands for a device with no downloads folder.
    std::optional<QString> downloads;
};

// The engine's device services for the life of the object; afterwards the engine finds none.
class FakeDeviceServices {
public:
    FakeDeviceServices() {
        active() = this;
        provide<IGeolocation>(&FakeDeviceServices::geolocation);
        provide<IPermissions>(&FakeDeviceServices::permissions);
        provide<IKeepScreenAwake>(&FakeDeviceServices::keepAwake);
        provide<IDeviceFolders>(&FakeDeviceServices::folders);
    }
    // The factories stay registered, but from here on they find no active object and return an
    // empty pointer.
    ~FakeDeviceServices() { active() = nullptr; }
    FakeDeviceServices(const FakeDeviceServices&) = delete;
    FakeDeviceServices& operator=(const FakeDeviceServices&) = delete;

    // Shared ownership lets a service the engine still holds outlive this object.
    std::shared_ptr<FakeGeolocation> geolocation = std::make_shared<FakeGeolocation>();
    std::shared_ptr<FakePermissions> permissions = std::make_shared<FakePermissions>();
    std::shared_ptr<FakeKeepScreenAwake> keepAwake = std::make_shared<FakeKeepScreenAwake>();
    std::shared_ptr<FakeDeviceFolders> folders = std::make_shared<FakeDeviceFolders>();

private:
    // Returns a reference to the static pointer so that the constructor and destructor can assign
    // through it.
    static FakeDeviceServices*& active() {
        static FakeDeviceServices* current = nullptr;
        return current;
    }

    template <typename Service, typename Fake>
    static void provide(std::shared_ptr<Fake> FakeDeviceServices::*member) {
        // Captures which member to read, not an object, so a factory registered earlier serves
        // whichever object is active when it is called.
        EngineServices::locator().registerFactory(typeid(Service), [member](const std::any&) {
            FakeDeviceServices* services = active();
            // The cast to Service must come before the one to void: a void pointer keeps the bare
            // address, and casting it back to Service is only valid if it was a Service address.
            return services ? std::static_pointer_cast<void>(
                       std::static_pointer_cast<Service>(services->*member))
                            : std::shared_ptr<void>();
        });
    }
};

}  // namespace quillmere::testing
