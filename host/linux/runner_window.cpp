/*
 * Hosts the engine's view in a Qt widget. open() sets the geometry and creates the view
 * controller, the view's native widget joins the layout, and the first-frame callback shows the
 * window. controller_ is given up through one method, which runs on reopening, on closing and on
 * destruction.
 */
#include "runner_window.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include "register_plugin_set.h"

RunnerWindow::RunnerWindow(EngineProjectSettings settings) : settings_(std::move(settings)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

RunnerWindow::~RunnerWindow() {
    releaseViewController();
}

bool RunnerWindow::open(const QString& title, QPoint origin, QSize size) {
    releaseViewController();
    setWindowTitle(title);
    move(origin);
    resize(size);
    return startEngine();
}

bool RunnerWindow::startEngine() {
    const TwProjectSettings settings = settings_.View();
    controller_ = TwViewControllerCreate(width(), height(), &settings);
    TwEngine* engine = TwViewControllerGetEngine(controller_);
    TwView* view = TwViewControllerGetView(controller_);
    if (engine == nullptr || view == nullptr) {
        return false;
    }
    RegisterPluginSet(engine);
    attachContent(static_cast<QWidget*>(TwViewGetNativeWindow(view)));
    // Set before the redraw is requested, so the frame it brings finds the callback in place.
    TwEngineSetNextFrameCallback(engine, &RunnerWindow::revealOnFirstFrame, this);
    TwViewControllerForceRedraw(controller_);
    return true;
}

void RunnerWindow::attachContent(QWidget* content) {
    layout()->addWidget(content);
    content->setFocus();
}

void RunnerWindow::revealOnFirstFrame(void* window) {
    static_cast<RunnerWindow*>(window)->showNormal();
}

void RunnerWindow::closeEvent(QCloseEvent* event) {
    // The engine shuts down with the window, before the event loop ends.
    releaseViewController();
    event->accept();
}

void RunnerWindow::releaseViewController() {
    if (controller_ != nullptr) {
        // The member is null before the engine shuts down, so a later release, such as the
        // destructor's after a close, does nothing.
        TwViewControllerDestroy(std::exchange(controller_, nullptr));
    }
}
