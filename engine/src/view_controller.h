#pragma once

#include <QPointer>
#include <memory>

#include "engine.h"
#include "engine_view.h"

namespace tarnwell::engine {

// Owns the engine and its view. Creation never throws: a failed start leaves both absent.
class ViewController {
public:
    ViewController(int width, int height, const EngineSettings& settings);
    ~ViewController();

    Engine* engine() const { return engine_.get(); }
    EngineView* view() const { return view_; }
    void forceRedraw();

private:
    // The host may reparent the view into its window; the pointer tells whether it is still ours
    // to delete.
    QPointer<EngineView> view_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace tarnwell::engine
