#pragma once

#include <QCoroTask>
#include <QString>
#include <cstdint>

#include "quillmere/i_local_lookup.h"

namespace tarnwell {

// The register records as the forms' lookups search them.
class IRegisterLookupService {
public:
    virtual ~IRegisterLookupService() = default;

    // The matching register entries by name; their details hold "Name", "Description", "Type",
    // "Sub Type", "Status" and "Group".
    [[nodiscard]] virtual QCoro::Task<quillmere::ILocalLookup::Entries> lookupRegisterRecords(
        QString text, std::int64_t erpInstanceId) = 0;
};

}  // namespace tarnwell
