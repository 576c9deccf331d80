#include "register_service_locators.h"

#include "src/registry/converters/register_value_converters.h"
#include "src/registry/register_registry.h"

namespace quillmere {

void registerServiceLocators() {
    registerValueConverters();
    registerRegistry();
}

}  // namespace quillmere
