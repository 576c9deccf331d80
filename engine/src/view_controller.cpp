/*
 * Starts the engine on a new view and keeps both only if the start succeeds.
 */
#include "view_controller.h"

#include <cstdio>

namespace tarnwell::engine {

ViewController::ViewController(int width, int height, const EngineSettings& settings) {
    auto* view = new EngineView();
    view->resize(width, height);
    auto engine = Engine::start(settings, view);
    if (!engine) {
        std::fprintf(stderr, "Tarnwell engine: %s\n", qPrintable(engine.error()));
        delete view;
        return;
    }
    view_ = view;
    engine_ = std::move(*engine);
}

ViewController::~ViewController() {
    if (engine_) {
        engine_->shutDown();
    }
    // The engine shuts down while its view still exists, and the engine object outlives the view.
    // Deleting is harmless if the host's window already destroyed it.
    delete view_;
    engine_.reset();
}

void ViewController::forceRedraw() {
    if (view_ != nullptr) {
        view_->scheduleFrame();
    }
}

}  // namespace tarnwell::engine
