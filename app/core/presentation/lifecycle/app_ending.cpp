/*
 * Provides the one shared ending notifier, created on the first call.
 */
#include "app_ending.h"

namespace tarnwell {

AppEnding& AppEnding::instance() {
    static AppEnding ending;
    return ending;
}

}  // namespace tarnwell
