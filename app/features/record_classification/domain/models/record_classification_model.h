#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "core/utils/json.h"
#include "features/data_synchronisation_management/data/models/business_data_model.h"

namespace tarnwell {

// One record of the record-classification dataset as the server sends it.
// No risk: the server sends none that the device keeps.
struct RecordClassificationModel : BusinessDataModel {
    bool isActive = false;
    std::optional<QString> code;
    std::optional<QString> name;
    std::optional<QString> colour;
    std::optional<bool> confidential;
    std::optional<QString> dataSensitivity;
    std::optional<QString> icon;
    std::optional<QString> recordNote;

    // Required keys missing or null, or any value of another JSON kind, throw JsonTypeError
    // naming the key; keys it does not know are ignored.
    static RecordClassificationModel fromJson(const Json& json);
};

}  // namespace tarnwell
