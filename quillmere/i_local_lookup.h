#pragma once

#include <QCoroTask>
#include <QString>
#include <memory>
#include <vector>

#include "quillmere/src/core/value.h"
#include "quillmere/src/enums/lookup_type.h"

namespace quillmere {

class LookupEntry;
class ViewContext;

// The application's reference data, searched by the local lookup question.
class ILocalLookup {
public:
    using Entries = std::vector<std::shared_ptr<const LookupEntry>>;

    virtual ~ILocalLookup() = default;

    // The entries that match the typed text; empty when none match or the type is not served.
    [[nodiscard]] virtual QCoro::Task<Entries> search(LookupType lookupType, QString text) = 0;
    // Called only with an id above 0; null when not found or the type is not served.
    [[nodiscard]] virtual QCoro::Task<std::shared_ptr<const LookupEntry>> getById(
        LookupType lookupType, qint64 id) = 0;
    // Shows the entry's details over the context and completes when they are closed; called
    // only with details to show.
    [[nodiscard]] virtual QCoro::Task<void> showDetails(LookupType lookupType,
                                                        std::shared_ptr<ViewContext> context,
                                                        ValueMap details) = 0;
};

}  // namespace quillmere
