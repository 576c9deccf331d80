/*
 * Keeps engines in function-local statics: a map by part id and, apart from it, one kept engine.
 * Lookups by part read only the map, so the kept engine is not found that way. No lock guards
 * either of them.
 */
#include "form_engine_manager.h"

#include "core/utils/service_locator.h"
#include "quillmere/src/element_widgets/register_element_widgets.h"

namespace tarnwell {

std::shared_ptr<quillmere::FormsEngine> FormEngineManager::engineOf(std::int64_t jobFormPartId) {
    const EngineMap& engines = jobFormPartIdFormEngineMap();
    const auto found = engines.find(jobFormPartId);
    // An entry with a null pointer counts as missing, so the returned pointer is never null.
    if (found == engines.end() || !found->second) {
        throw FormEngineNotFound(jobFormPartId);
    }
    return found->second;
}

FormEngineManager::EngineMap& FormEngineManager::jobFormPartIdFormEngineMap() {
    static EngineMap engines;
    return engines;
}

std::shared_ptr<quillmere::FormsEngine>& FormEngineManager::keptEngine() {
    static std::shared_ptr<quillmere::FormsEngine> engine;
    return engine;
}

void FormEngineManager::clearAll() {
    jobFormPartIdFormEngineMap().clear();
    // Drops only this reference: an engine still held elsewhere lives on, and the next
    // singletonFormEngine call asks getAny again.
    keptEngine().reset();
}

std::shared_ptr<quillmere::FormsEngine> FormEngineManager::getAny() {
    // The element kinds join the engine's builders table before any form is read.
    quillmere::registerElementWidgets();
    return sl().get<quillmere::FormsEngine>();
}

std::shared_ptr<quillmere::FormsEngine> FormEngineManager::singletonFormEngine() {
    std::shared_ptr<quillmere::FormsEngine>& engine = keptEngine();
    if (!engine) {
        engine = getAny();
    }
    return engine;
}

}  // namespace tarnwell
