#include "form_engine_manager.h"

#include "quillmere/src/element_widgets/register_element_widgets.h"

namespace tarnwell {

void FormEngineManager::getAny() {
    // The element kinds join the engine's builders table before any form is read.
    quillmere::registerElementWidgets();
}

}  // namespace tarnwell
