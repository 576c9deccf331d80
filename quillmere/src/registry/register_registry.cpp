#include "register_registry.h"

#include "ov_json_widget_registry.h"
#include "src/global/engine_services.h"

namespace quillmere {

void registerRegistry() {
    EngineServices::registerFactoryOnce<OvJsonWidgetRegistry>(
        [](const std::any&) { return OvJsonWidgetRegistry::custom(); });
}

}  // namespace quillmere
