#pragma once

#include <QCoroTask>
#include <QString>
#include <cstdint>

#include "quillmere/i_local_lookup.h"

namespace tarnwell {

// The species library as the forms' lookups search it.
class ISpeciesLookupService {
public:
    virtual ~ISpeciesLookupService() = default;

    // The species entries that match the text, at most 50.
    [[nodiscard]] virtual QCoro::Task<quillmere::ILocalLookup::Entries> lookupSpecies(
        QString text, std::int64_t erpInstanceId) = 0;
};

}  // namespace tarnwell
