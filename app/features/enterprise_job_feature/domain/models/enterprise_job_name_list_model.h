#pragma once

#include <QString>
#include <optional>

#include "core/utils/json.h"
#include "core/utils/json_reader.h"
#include "features/data_synchronisation_management/data/models/business_data_model.h"

namespace tarnwell {

// The shape the enterprise job groups, types and sub types share: a name list record as the
// server sends it.
struct EnterpriseJobNameListModel : BusinessDataModel {
    bool isActive = false;
    std::optional<QString> name;

    // "id" and "isActive" required; a key missing or null there, or any value of another JSON
    // kind, throws JsonTypeError naming the key.
    template <typename Record>
    static Record read(const Json& json) {
        Record record;
        record.id = json::requireInteger(json, "id");
        record.isActive = json::requireBool(json, "isActive");
        record.name = json::stringOrNull(json, "name");
        return record;
    }

    // The staged values of the record's own columns; the key is left to the caller.
    template <typename Values>
    Values stagingFields() const {
        Values values;
        values.isActive = isActive;
        values.name = name;
        return values;
    }
};

}  // namespace tarnwell
