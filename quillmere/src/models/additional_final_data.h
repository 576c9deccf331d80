#pragma once

#include "quillmere/src/models/final_data.h"

namespace quillmere {

// The answers of one additional form part of a job, sent beside the main part.
struct AdditionalFinalData : FinalData {
    QString sharedDefinitionKey;

    bool operator==(const AdditionalFinalData&) const = default;
};

}  // namespace quillmere
