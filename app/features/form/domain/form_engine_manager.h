#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "form_engine_not_found.h"
#include "quillmere/src/api/forms_engine.h"

namespace tarnwell {

// The opened forms engines of the job form parts on screen, by part id, shared by every screen
// on the UI thread. Engines come from the service locator.
class FormEngineManager {
public:
    using EngineMap = std::map<std::int64_t, std::shared_ptr<quillmere::FormsEngine>>;

    // Written only by the opening of a job's parts; a part opened again replaces its engine.
    static EngineMap& jobFormPartIdFormEngineMap();
    // The opened engine of the part; none throws FormEngineNotFound.
    static std::shared_ptr<quillmere::FormsEngine> engineOf(std::int64_t jobFormPartId);
    // Empties the map and forgets the kept engine.
    static void clearAll();
    // A new engine. The first one also makes the element kinds known and sets the settings of
    // every engine.
    static std::shared_ptr<quillmere::FormsEngine> getAny();
    // The one kept engine, made at its first use.
    static std::shared_ptr<quillmere::FormsEngine> singletonFormEngine();

private:
    static std::shared_ptr<quillmere::FormsEngine>& keptEngine();
};

}  // namespace tarnwell
