#pragma once

#include <QString>
#include <memory>
#include <thread>

#include "dev_server.h"

namespace tarnwell::bench {

// The local server with its sample data on an ephemeral loopback port, serving on a thread of
// its own, and the URL template of its satellite basemap tiles. Exits the program when the data
// or the port is missing: a benchmark cannot go on without tiles.
class LocalTileServer {
public:
    LocalTileServer();
    ~LocalTileServer();

    const QString& urlTemplate() const { return urlTemplate_; }

private:
    std::unique_ptr<devserver::DevServer> server_;
    std::thread serving_;
    QString urlTemplate_;
};

}  // namespace tarnwell::bench
