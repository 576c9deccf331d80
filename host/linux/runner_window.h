#pragma once

#include <QWidget>

#include "engine_project_settings.h"
#include "tarnwell_engine/engine.h"

// The runner's one top-level window: hosts the engine's view, registers the plug-ins and shows
// itself only once the engine has drawn its first frame.
class RunnerWindow : public QWidget {
public:
    explicit RunnerWindow(EngineProjectSettings settings);
    ~RunnerWindow() override;

    // Sizes and places the hidden window in logical pixels and starts the engine in it. False
    // when the engine or its view cannot be created; the window then stays hidden.
    bool open(const QString& title, QPoint origin, QSize size);

    TwViewController* viewController() const { return controller_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool startEngine();
    void attachContent(QWidget* content);
    void releaseViewController();
    static void revealOnFirstFrame(void* window);

    EngineProjectSettings settings_;
    TwViewController* controller_ = nullptr;
};
