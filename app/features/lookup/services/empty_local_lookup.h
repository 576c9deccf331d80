#pragma once

#include "quillmere/i_local_lookup.h"
#include "quillmere/src/core/value.h"

namespace tarnwell {

// Serves no lookup type: every search finds nothing and no entry is found by id.
class EmptyLocalLookup final : public quillmere::ILocalLookup {
public:
    [[nodiscard]] QCoro::Task<Entries> search(quillmere::LookupType lookupType,
                                              QString text) override;
    [[nodiscard]] QCoro::Task<std::shared_ptr<const quillmere::LookupEntry>> getById(
        quillmere::LookupType lookupType, qint64 id) override;
    [[nodiscard]] QCoro::Task<void> showDetails(quillmere::LookupType lookupType,
                                                std::shared_ptr<quillmere::ViewContext> context,
                                                quillmere::ValueMap details) override;
};

}  // namespace tarnwell
