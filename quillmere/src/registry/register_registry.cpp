/*
 * Hooks OvJsonWidgetRegistry::custom into the engine services as a factory; the argument that
 * comes with a request is ignored.
 */
#include "quillmere/src/registry/register_registry.h"

#include "quillmere/src/global/engine_services.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"

namespace quillmere {

void registerRegistry() {
    EngineServices::registerFactoryOnce<OvJsonWidgetRegistry>(
        [](const std::any&) { return OvJsonWidgetRegistry::custom(); });
}

}  // namespace quillmere
