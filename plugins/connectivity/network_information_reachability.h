#pragma once

#include <memory>

#include "reachability.h"

namespace tarnwell::plugins {

// The network states of Qt's network information, from the platform's default backend.
class NetworkInformationReachability final : public Reachability {
public:
    // Nothing when no backend loads.
    static std::unique_ptr<Reachability> create();

    std::optional<NetworkState> state() const override;

private:
    explicit NetworkInformationReachability(QNetworkInformation* information);

    QNetworkInformation* information_;
};

}  // namespace tarnwell::plugins
