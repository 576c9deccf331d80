/*
 * Runs the engine's two registration steps in a fixed order; each call runs both again.
 */
#include "quillmere/src/global/register_service_locators.h"

#include "quillmere/src/registry/converters/register_value_converters.h"
#include "quillmere/src/registry/register_registry.h"

namespace quillmere {

void registerServiceLocators() {
    registerValueConverters();
    registerRegistry();
}

}  // namespace quillmere
