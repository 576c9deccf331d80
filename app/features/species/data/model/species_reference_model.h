#pragma once

#include <QString>

#include "core/utils/json.h"
#include "features/data_synchronisation_management/data/models/business_data_model.h"

namespace tarnwell {

// The record shape of the species library's short lookup lists: the server's status text (never
// stored), the active flag and the name.
struct SpeciesReferenceModel : BusinessDataModel {
    QString status;
    bool isActive = false;
    QString name;

protected:
    // Reads "id", "status", "isActive" and "name" in this order, each required; the first that
    // is missing, null or of another JSON kind throws JsonTypeError naming it. Other keys are
    // ignored.
    static void readInto(const Json& json, SpeciesReferenceModel& model);
};

// A list record of its own class, read by the one reader of the shape.
template <typename Derived>
struct SpeciesReferenceRecord : SpeciesReferenceModel {
    static Derived fromJson(const Json& json) {
        Derived model;
        readInto(json, model);
        return model;
    }
};

}  // namespace tarnwell
