#pragma once

#include <QCoreApplication>

#include "quillmere/src/form_widgets/refresh_scheduler.h"

namespace tarnwell::testing {

// Delivers what an opened form has queued, and the refreshes it asked for, a few rounds over,
// since a refresh can post further work.
inline void settleForm(quillmere::RefreshScheduler& scheduler) {
    for (int round = 0; round < 8; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        scheduler.flush();
    }
}

}  // namespace tarnwell::testing
