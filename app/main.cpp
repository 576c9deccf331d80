#include "main.h"

#include "core/presentation/placeholder_root_view.h"

namespace tarnwell {

int startModule(const TwModuleContext& context) {
    context.set_root_view(context.host, new PlaceholderRootView());
    return 0;
}

void shutDownModule() {
}

}  // namespace tarnwell
