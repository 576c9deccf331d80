#pragma once

#include <QNetworkAccessManager>
#include <memory>

namespace tarnwell::network {

// A reply belongs to its manager, and a coroutine awaiting the reply resumes while the reply is
// still emitting finished (or still inside an abort). A manager deleted there would delete the
// reply under Qt's feet, so its owner lets it go later, from the event loop.
struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};

using NetworkAccess = std::unique_ptr<QNetworkAccessManager, DeleteLater>;

inline NetworkAccess makeNetworkAccess() {
    return NetworkAccess(new QNetworkAccessManager());
}

}  // namespace tarnwell::network
