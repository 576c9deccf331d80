#pragma once

#include <QString>

namespace tarnwell {

// The follow mode of one map. States compare by kind and text.
class LocationState {
public:
    enum class Kind { location, follow, unfollow, centerMap };

    // The initial state carries "Init"; the first step of an automatic camera move "init".
    explicit LocationState(QString message = QStringLiteral("Init"))
        : LocationState(Kind::location, std::move(message)) {}

    Kind kind() const { return kind_; }
    const QString& message() const { return message_; }

    bool operator==(const LocationState&) const = default;

protected:
    LocationState(Kind kind, QString message) : kind_(kind), message_(std::move(message)) {}

private:
    Kind kind_;
    QString message_;
};

// The camera follows the device.
class FollowLocationState : public LocationState {
public:
    FollowLocationState() : LocationState(Kind::follow, QStringLiteral("Follow user location")) {}
};

// Following is off.
class UnfollowLocationState : public LocationState {
public:
    UnfollowLocationState()
        : LocationState(Kind::unfollow, QStringLiteral("Unfollow user location")) {}
};

// The application has moved the camera; the layers are to be reloaded.
class CenterMapLocationState : public LocationState {
public:
    CenterMapLocationState()
        : LocationState(Kind::centerMap, QStringLiteral("Center map location state")) {}
};

}  // namespace tarnwell
