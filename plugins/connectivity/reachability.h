#pragma once

#include <QNetworkInformation>
#include <QObject>
#include <optional>

namespace tarnwell::plugins {

// What the platform tells of the network: whether it is reachable, and over which medium.
struct NetworkState {
    QNetworkInformation::Reachability reachability = QNetworkInformation::Reachability::Unknown;
    QNetworkInformation::TransportMedium medium = QNetworkInformation::TransportMedium::Unknown;

    bool operator==(const NetworkState&) const = default;
};

// The connectivity plug-in's source of network states; tests feed one of their own.
class Reachability : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~Reachability() override = default;

    // Nothing when the platform cannot tell.
    virtual std::optional<NetworkState> state() const = 0;

signals:
    void stateChanged();
};

}  // namespace tarnwell::plugins
