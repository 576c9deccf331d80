/*
 * Loads the sample data, binds the development server to a port the system picks, and starts the
 * serving thread only after that, so the URL template carries the port really in use.
 */
#include "local_tile_server.h"

#include <cstdio>
#include <cstdlib>

#include "data_store.h"

namespace tarnwell::bench {

LocalTileServer::LocalTileServer() {
    auto data = devserver::DataStore::loadFolder(TARNWELL_DEVSERVER_DATA_DIR);
    if (!data) {
        std::fprintf(stderr, "no server data: %s\n", data.error().c_str());
        std::exit(1);
    }
    server_ = std::make_unique<devserver::DevServer>(std::move(*data));
    const auto port = server_->bind(0);
    if (!port) {
        std::fprintf(stderr, "the local server cannot listen\n");
        std::exit(1);
    }
    serving_ = std::thread([this] { server_->listen(); });
    const auto* basemap = server_->data().find("basemap");
    // The arg calls fill only the numbered places; {z}, {x} and {y} stay in the text for whoever
    // requests a tile.
    urlTemplate_ =
        QStringLiteral("http://127.0.0.1:%1/maps/v0/maps/%2/tiles/{z}/{x}/{y}?key=%3")
            .arg(*port)
            .arg(QString::fromStdString(basemap->at("satelliteMaps").at(0).get<std::string>()),
                 QString::fromStdString(basemap->at("apiKey").get<std::string>()));
}

LocalTileServer::~LocalTileServer() {
    // The thread does nothing but listen(), so the server is stopped first; joining before that
    // would wait on a call that has not been told to return.
    server_->stop();
    serving_.join();
}

}  // namespace tarnwell::bench
