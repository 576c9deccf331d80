// The module's two exported entry points; everything else lives in the static libraries.
#include "main.h"

extern "C" {

__attribute__((visibility("default"))) int tarnwell_module_main(const TwModuleContext* context) {
    return context == nullptr ? 1 : tarnwell::startModule(*context);
}

__attribute__((visibility("default"))) void tarnwell_module_shutdown() {
    tarnwell::shutDownModule();
}
}
