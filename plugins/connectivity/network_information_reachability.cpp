/*
 * Wraps Qt's single QNetworkInformation object and merges two of its change signals into one
 * stateChanged(), which carries no value: a listener reads state() afresh.
 */
#include "network_information_reachability.h"

namespace tarnwell::plugins {

std::unique_ptr<Reachability> NetworkInformationReachability::create() {
    // Loading comes first, since instance() is null until a backend is loaded. Qt owns the
    // instance, so only a bare pointer to it is kept.
    if (!QNetworkInformation::loadDefaultBackend() || QNetworkInformation::instance() == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<Reachability>(
        new NetworkInformationReachability(QNetworkInformation::instance()));
}

NetworkInformationReachability::NetworkInformationReachability(QNetworkInformation* information)
    : information_(information) {
    connect(information_, &QNetworkInformation::reachabilityChanged, this,
            &Reachability::stateChanged);
    connect(information_, &QNetworkInformation::transportMediumChanged, this,
            &Reachability::stateChanged);
}

std::optional<NetworkState> NetworkInformationReachability::state() const {
    return NetworkState{information_->reachability(), information_->transportMedium()};
}

}  // namespace tarnwell::plugins
