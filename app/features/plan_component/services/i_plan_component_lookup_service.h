#pragma once

#include <QCoroTask>
#include <QString>
#include <cstdint>

#include "quillmere/i_local_lookup.h"

namespace tarnwell {

// The plan components as the forms' lookups search them.
class IPlanComponentLookupService {
public:
    virtual ~IPlanComponentLookupService() = default;

    // The matching plan component entries, sorted; their details hold "Code", "Name", "Source"
    // and "Type".
    [[nodiscard]] virtual QCoro::Task<quillmere::ILocalLookup::Entries> lookupPlanComponents(
        QString text, std::int64_t erpInstanceId) = 0;
};

}  // namespace tarnwell
