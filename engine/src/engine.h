#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <expected>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine_settings.h"
#include "engine_view.h"
#include "message_router.h"
#include "module_library.h"
#include "tarnwell_engine/engine.h"
#include "tarnwell_engine/module.h"
#include "texture_table.h"

namespace tarnwell::engine {

// One running engine: the loaded application module, its messenger and the registrars of the
// plug-ins that answer on it.
class Engine : public QObject {
public:
    // Loads the module and runs its entry point; the module puts its root view into the view.
    static std::expected<std::unique_ptr<Engine>, QString> start(const EngineSettings& settings,
                                                                 EngineView* view);
    ~Engine() override;

    const TwMessenger* messenger() const { return router_.messenger(); }
    const TwTextureRegistrar* textures() const { return textures_.registrar(); }
    TwPluginRegistrar* registrar(const std::string& pluginName);
    void setNextFrameCallback(TwVoidCallback callback, void* userData);
    void reloadSystemFonts();
    // Lets the module release what it holds while its root view still exists.
    void shutDown();

private:
    Engine(const EngineSettings& settings, ModuleLibrary module, EngineView* view);
    int runEntryPoint();
    void onFramePainted();

    struct Registrar {
        std::string name;
        TwPluginRegistrar registrar;
    };

    ModuleLibrary module_;
    QPointer<EngineView> view_;
    // Outlives the router: plug-ins that the router's handlers own unregister their textures.
    TextureTable textures_;
    MessageRouter router_;
    std::vector<std::string> arguments_;
    std::vector<const char*> argumentPointers_;
    QByteArray assetFolder_;
    TwModuleContext context_{};
    std::map<std::string, std::unique_ptr<Registrar>> registrars_;
    TwVoidCallback nextFrameCallback_ = nullptr;
    void* nextFrameUserData_ = nullptr;
    bool shutDown_ = false;
};

}  // namespace tarnwell::engine
