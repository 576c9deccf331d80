#pragma once

#include <QList>
#include <QObject>

#include "core/analytics/connectivity_status.h"

namespace tarnwell {

// The platform's stream of connectivity changes: each event lists the current results. The
// connectivity plug-in of this host delivers none, so it stays silent unless a platform side
// feeds it.
class ConnectivityChanges : public QObject {
    Q_OBJECT
public:
    static ConnectivityChanges& instance();

    void add(const QList<ConnectivityResult>& results) { emit changed(results); }

signals:
    void changed(const QList<ConnectivityResult>& results);
};

}  // namespace tarnwell
