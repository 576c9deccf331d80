#pragma once

#include <QList>
#include <QObject>
#include <memory>

#include "core/analytics/connectivity_status.h"

namespace tarnwell {

class PlatformEventStream;

// The platform's stream of connectivity changes: each event lists the current results. Once the
// module has its messenger, listenToPlatform feeds it from the connectivity plug-in's stream;
// names it does not know are left out of a list.
class ConnectivityChanges : public QObject {
    Q_OBJECT
public:
    static ConnectivityChanges& instance();
    ~ConnectivityChanges() override;

    void add(const QList<ConnectivityResult>& results) { emit changed(results); }

    // Listens to the connectivity plug-in on the module's messenger, until stopListening.
    void listenToPlatform();
    void stopListening();

signals:
    void changed(const QList<ConnectivityResult>& results);

private:
    ConnectivityChanges();

    std::unique_ptr<PlatformEventStream> stream_;
};

}  // namespace tarnwell
