/*
 * Answers lookups with nothing at all. No body here awaits anything, so its task finishes without
 * suspending.
 */
#include "empty_local_lookup.h"

namespace quillmere::formdemo {

QCoro::Task<ILocalLookup::Entries> EmptyLocalLookup::search(LookupType, QString) {
    Entries none;
    co_return none;
}

QCoro::Task<std::shared_ptr<const LookupEntry>> EmptyLocalLookup::getById(LookupType, qint64) {
    std::shared_ptr<const LookupEntry> none;
    co_return none;
}

QCoro::Task<void> EmptyLocalLookup::showDetails(LookupType, std::shared_ptr<ViewContext>,
                                                ValueMap) {
    // This statement makes the body a coroutine; without it no task would be returned.
    co_return;
}

}  // namespace quillmere::formdemo
