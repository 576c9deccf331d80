/*
 * Loads the application module, gives it a context of strings, tables and callbacks, and runs its
 * entry point. The context points into the engine's own members, so these must stay in place and
 * unchanged while the module runs. The module's shutdown function runs at most once, before the
 * members are destroyed. Plug-in registrars are made on first request, and a painted frame
 * triggers the pending one-time callback.
 */
#include "engine.h"

#include <QApplication>
#include <QEvent>

namespace tarnwell::engine {

std::expected<std::unique_ptr<Engine>, QString> Engine::start(const EngineSettings& settings,
                                                              EngineView* view) {
    auto module = ModuleLibrary::load(settings.moduleFile, settings.entryPoint);
    if (!module) {
        return std::unexpected(module.error());
    }
    std::unique_ptr<Engine> engine(new Engine(settings, *module, view));
    // A module that fails to start still gets its shutdown call; the destructor's second call then
    // does nothing.
    if (int code = engine->runEntryPoint(); code != 0) {
        engine->shutDown();
        return std::unexpected(
            QStringLiteral("the application module's entry point failed with code %1").arg(code));
    }
    return engine;
}

Engine::Engine(const EngineSettings& settings, ModuleLibrary module, EngineView* view)
    : module_(module),
      view_(view),
      arguments_(settings.arguments),
      assetFolder_(settings.assetFolder.toUtf8()) {
    // The pointers refer to the text inside arguments_, so that vector must not change after this
    // loop.
    for (const std::string& argument : arguments_) {
        argumentPointers_.push_back(argument.c_str());
    }
    context_.argument_count = static_cast<int>(argumentPointers_.size());
    context_.arguments = argumentPointers_.data();
    context_.asset_folder = assetFolder_.constData();
    context_.messenger = router_.messenger();
    context_.textures = textures_.registrar();
    context_.host = this;
    // A C function pointer allows no captures, so the engine comes back through host.
    context_.set_root_view = [](void* host, void* widget) {
        auto* engine = static_cast<Engine*>(host);
        // view_ is a QPointer and turns null once the view is destroyed.
        if (engine->view_ != nullptr) {
            engine->view_->setRootView(static_cast<QWidget*>(widget));
        }
    };
    context_.request_exit = [](void*, int exitCode) {
        // Queued, so that a request made before the event loop runs still ends it.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [exitCode] { QCoreApplication::exit(exitCode); },
            Qt::QueuedConnection);
    };
    connect(view, &EngineView::framePainted, this, &Engine::onFramePainted);
}

Engine::~Engine() {
    shutDown();
}

int Engine::runEntryPoint() {
    return module_.entryPoint()(&context_);
}

void Engine::shutDown() {
    if (shutDown_) {
        return;
    }
    // Set before the module is called, so that a call back into shutDown from there returns at
    // once.
    shutDown_ = true;
    if (module_.shutdown() != nullptr) {
        module_.shutdown()();
    }
}

TwPluginRegistrar* Engine::registrar(const std::string& pluginName) {
    // The same name gives the same registrar. The entry sits on the heap, so the returned pointer
    // and its plugin_name stay valid as the map grows.
    auto& entry = registrars_[pluginName];
    if (!entry) {
        entry = std::make_unique<Registrar>();
        entry->name = pluginName;
        entry->registrar.plugin_name = entry->name.c_str();
        entry->registrar.messenger = router_.messenger();
        entry->registrar.textures = textures_.registrar();
    }
    return &entry->registrar;
}

void Engine::setNextFrameCallback(TwVoidCallback callback, void* userData) {
    nextFrameCallback_ = callback;
    nextFrameUserData_ = userData;
}

void Engine::onFramePainted() {
    // Cleared before the call, so that the callback runs once and can set another for a later
    // frame without losing it.
    TwVoidCallback callback = std::exchange(nextFrameCallback_, nullptr);
    void* userData = std::exchange(nextFrameUserData_, nullptr);
    if (callback != nullptr) {
        callback(userData);
    }
}

void Engine::reloadSystemFonts() {
    // Qt keeps its own font cache; telling every widget that the fonts changed makes them
    // measure and draw their text again.
    if (view_ != nullptr && view_->rootView() != nullptr) {
        QEvent fontChange(QEvent::ApplicationFontChange);
        QApplication::sendEvent(view_->rootView(), &fontChange);
        view_->scheduleFrame();
    }
}

}  // namespace tarnwell::engine
