/*
 * Gives each creation method a fixed text with the enum's name in front.
 */
#include "adhoc_job_creation_method.h"

namespace tarnwell {

QString toString(AdhocJobCreationMethod method) {
    switch (method) {
        case AdhocJobCreationMethod::MAP_SCREEN_PLUS_BUTTON:
            return QStringLiteral("AdhocJobCreationMethod.MAP_SCREEN_PLUS_BUTTON");
        case AdhocJobCreationMethod::PROPERTY_DETAILS_CREATE_BUTTON:
            return QStringLiteral("AdhocJobCreationMethod.PROPERTY_DETAILS_CREATE_BUTTON");
    }
    // Reached only by a value outside the enum, which gives a null string.
    return {};
}

}  // namespace tarnwell
