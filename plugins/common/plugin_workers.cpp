/*
 * Builds one pool at the first call; its destruction waits for running tasks.
 */
#include "plugin_workers.h"

namespace tarnwell::plugins {

QThreadPool& pluginWorkers() {
    static QThreadPool workers;
    return workers;
}

}  // namespace tarnwell::plugins
