#pragma once

#include <QThreadPool>

namespace tarnwell::plugins {

// The worker threads of the plug-in library that asks: each plug-in library has a pool of its
// own, apart from the module's, for its decoding, encoding and file work. Tasks answer their
// calls from there.
QThreadPool& pluginWorkers();

}  // namespace tarnwell::plugins
