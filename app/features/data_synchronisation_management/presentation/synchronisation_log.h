#pragma once

#include <QString>

namespace tarnwell {

// What a synchronisation's screen shows at the end of a run, in the developer log
// ("First-run synchronisation: completed"), so that a run's outcome can be read without the
// screen.
void logSynchronisationShown(const QString& run, const QString& shown);

}  // namespace tarnwell
