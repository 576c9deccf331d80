/*
 * Awaits a contact read and swaps its failure for an empty list.
 */
#include "contacts_or_none_reported.h"

#include <exception>

#include "core/utils/crash_reporter.h"

namespace tarnwell {

QCoro::Task<std::vector<ContactWithTypeModel>> contactsOrNoneReported(
    QCoro::Task<std::vector<ContactWithTypeModel>> read) {
    std::vector<ContactWithTypeModel> found;
    try {
        found = co_await std::move(read);
    } catch (const std::exception& error) {
        CrashReporter::recordException(error);
        found.clear();
    }
    co_return found;
}

}  // namespace tarnwell
