/*
 * Keeps one process-wide record of what the engine passes to the entry points and how often it
 * calls them, and gives tests a pointer to it.
 */
#include "test_module.h"

#include <QLabel>

namespace {

TestModuleState state;

}  // namespace

extern "C" {

__attribute__((visibility("default"))) TestModuleState* test_module_state() {
    return &state;
}

__attribute__((visibility("default"))) int tarnwell_module_main(const TwModuleContext* context) {
    ++state.startCount;
    state.arguments.assign(context->arguments, context->arguments + context->argument_count);
    state.assetFolder = context->asset_folder;
    state.messenger = context->messenger;
    auto* root = new QLabel(QStringLiteral("test module"));
    root->setObjectName(QStringLiteral("testModuleRoot"));
    context->set_root_view(context->host, root);
    return 0;
}

// Counts the start before refusing it, while the arguments, asset folder and messenger keep their
// former values.
__attribute__((visibility("default"))) int test_module_failing_main(const TwModuleContext*) {
    ++state.startCount;
    return 3;
}

__attribute__((visibility("default"))) void tarnwell_module_shutdown() {
    ++state.shutdownCount;
}
}
