/*
 * Writes one info line per call under its own category, which Qt's logging rules can filter.
 */
#include "synchronisation_log.h"

#include <QDebug>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(synchronisationLog, "tarnwell.synchronisation")

namespace tarnwell {

void logSynchronisationShown(const QString& run, const QString& shown) {
    // noquote keeps QDebug from putting quotation marks around the text.
    qCInfo(synchronisationLog).noquote() << run + QStringLiteral(" synchronisation: ") + shown;
}

}  // namespace tarnwell
