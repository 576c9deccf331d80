#pragma once

#include "quillmere/i_local_lookup.h"

namespace quillmere::formdemo {

// The demo has no reference data: searches find nothing, no id is known, details show nothing.
class EmptyLocalLookup final : public ILocalLookup {
public:
    [[nodiscard]] QCoro::Task<Entries> search(LookupType lookupType, QString text) override;
    [[nodiscard]] QCoro::Task<std::shared_ptr<const LookupEntry>> getById(LookupType lookupType,
                                                                          qint64 id) override;
    [[nodiscard]] QCoro::Task<void> showDetails(LookupType lookupType,
                                                std::shared_ptr<ViewContext> context,
                                                ValueMap details) override;
};

}  // namespace quillmere::formdemo
