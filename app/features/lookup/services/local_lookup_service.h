#pragma once

#include <memory>
#include <vector>

#include "features/contact/data/contact_business_data_service.h"
#include "features/lookup/presentation/lookup_details_row.h"
#include "features/plan_component/services/i_plan_component_lookup_service.h"
#include "features/register_feature/register/services/i_register_lookup_service.h"
#include "features/species/services/i_species_lookup_service.h"
#include "quillmere/i_local_lookup.h"

namespace tarnwell {

// The forms' local lookups over the device's reference datasets. Searches and the contact by
// id read the stored registration's ERP instance each time: none stored throws std::logic_error,
// and errors of the datasets reach the question unchanged. Entries come back in the dataset's
// order and number.
//
// A dataset service given as null (its area not yet on the device) finds nothing.
class LocalLookupService final : public quillmere::ILocalLookup {
public:
    LocalLookupService(std::shared_ptr<ISpeciesLookupService> species,
                       std::shared_ptr<ContactBusinessDataService> contacts,
                       std::shared_ptr<IPlanComponentLookupService> planComponents,
                       std::shared_ptr<IRegisterLookupService> registers);

    // Lookup types without a dataset give an empty list and read no setting.
    [[nodiscard]] QCoro::Task<Entries> search(quillmere::LookupType lookupType,
                                              QString text) override;
    // Only contacts are found by id; every other type gives null without reading anything.
    [[nodiscard]] QCoro::Task<std::shared_ptr<const quillmere::LookupEntry>> getById(
        quillmere::LookupType lookupType, qint64 id) override;
    // Opens the details dialog over the context's window; completes when it has closed, with
    // the keyboard focus removed.
    [[nodiscard]] QCoro::Task<void> showDetails(quillmere::LookupType lookupType,
                                                std::shared_ptr<quillmere::ViewContext> context,
                                                quillmere::ValueMap details) override;

    static QString detailsTitle(quillmere::LookupType lookupType,
                                const quillmere::ValueMap& details);
    // A register entry's six rows in fixed order; otherwise one row per key in the map's order,
    // without a plan component's "Type".
    static std::vector<LookupDetailsRow> detailsRows(quillmere::LookupType lookupType,
                                                     const quillmere::ValueMap& details);
    // "Email" and "Phone" give list rows, any other key a text row. Note: a value of another
    // kind than the row needs shows as the empty text (no addresses or numbers for a list).
    static LookupDetailsRow getElementContent(const quillmere::Value& value, const QString& key);

private:
    std::shared_ptr<ISpeciesLookupService> species_;
    std::shared_ptr<ContactBusinessDataService> contacts_;
    std::shared_ptr<IPlanComponentLookupService> planComponents_;
    std::shared_ptr<IRegisterLookupService> registers_;
};

}  // namespace tarnwell
