/*
 * Answers every lookup of the forms engine with nothing: the three coroutines finish without
 * awaiting, ignore their arguments, and give an empty list, a null entry or a plain completion
 * with no dialog opened.
 */
#include "empty_local_lookup.h"

#include "quillmere/src/core/value.h"

namespace tarnwell {

QCoro::Task<EmptyLocalLookup::Entries> EmptyLocalLookup::search(quillmere::LookupType, QString) {
    co_return Entries();
}

QCoro::Task<std::shared_ptr<const quillmere::LookupEntry>> EmptyLocalLookup::getById(
    quillmere::LookupType, qint64) {
    std::shared_ptr<const quillmere::LookupEntry> none;
    co_return none;
}

QCoro::Task<void> EmptyLocalLookup::showDetails(quillmere::LookupType,
                                                std::shared_ptr<quillmere::ViewContext>,
                                                quillmere::ValueMap) {
    co_return;
}

}  // namespace tarnwell
