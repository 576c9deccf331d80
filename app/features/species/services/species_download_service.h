#pragma once

#include <QCoroTask>

#include "features/data_synchronisation_management/domain/synchronisation_outcome.h"

namespace tarnwell {

// The species library downloaded as one group.
class SpeciesDownloadService {
public:
    // The 22 species datasets, one after another through the services registered under their
    // generic data-service keys (BusinessDataService of each dataset's model and rows), in the
    // library's order: species, class, common group name, conservation status, family, genus,
    // habitat, IUCN category, kingdom, national category, national threat category, order,
    // phylum, regional context, regional pest management status, regional species, its pest
    // management statuses, threat categories and threat statuses, species habitat, species name
    // and wetland status. One outcome each, in that order; a failed dataset does not stop the
    // next. Never throws once the services are registered.
    [[nodiscard]] static QCoro::Task<SynchronisationOutcomes> attemptDownload();
};

}  // namespace tarnwell
