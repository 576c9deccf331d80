/*
 * Prepares downloaded species for the staging table and answers the species search of the forms.
 * For a search, lookupSpecies awaits the joined rows, namesOf and scientificNamesOf split them
 * into two parallel lists, speciesEntriesOf groups these by species into lookup entries, and a
 * final sort orders them by name. A row leads to at most one entry, so the row limit of the query
 * also bounds the answer. Download and search are given the same data access object.
 */
#include "species_business_data_service.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <stdexcept>

#include "core/utils/crash_reporter.h"
#include "features/species/data/model/species_name_model.h"
#include "features/species/data/model/species_scientific_name_model.h"
#include "quillmere/src/models/lookup_entry.h"

namespace tarnwell {

namespace {

using Entries = quillmere::ILocalLookup::Entries;

// These texts are the keys of an entry's details, so code that reads the details must use exactly
// the same spelling.
const QString kCommonNameKey = QStringLiteral("Common Name");
const QString kScientificNameKey = QStringLiteral("Scientific Name");
// Only the entries of common names carry the macron; the stored answers keep both spellings.
const QString kMacronMaoriNameKey = QStringLiteral("Māori Name");
const QString kPlainMaoriNameKey = QStringLiteral("Maori Name");

// Each species' names of one kind, the species in the order of their first such name.
class SpeciesNameLists {
public:
    // Starts a list at the first name of a species and extends it for later ones, so order_ holds
    // each id once.
    void append(std::int64_t speciesId, const QString& name) {
        auto found = lists_.find(speciesId);
        if (found == lists_.end()) {
            order_.push_back(speciesId);
            found = lists_.insert(speciesId, {});
        }
        found->push_back(name);
    }
    bool contains(std::int64_t speciesId) const { return lists_.contains(speciesId); }
    // An unknown species gives an empty list, which joins to an empty text, so callers need no
    // check beforehand.
    QStringList of(std::int64_t speciesId) const { return lists_.value(speciesId); }
    const std::vector<std::int64_t>& species() const { return order_; }

private:
    QHash<std::int64_t, QStringList> lists_;
    // QHash iterates in no dependable order, so the order of first appearance is kept apart. Both
    // members change only in append.
    std::vector<std::int64_t> order_;
};

// The rows' names; a type the lookup cannot read leaves the name without one, and the first
// such error is kept for the report.
std::vector<species_lookup::SpeciesNameModel> namesOf(
    const std::vector<SpeciesLookupRow>& rows, std::optional<std::invalid_argument>& unreadable) {
    std::vector<species_lookup::SpeciesNameModel> names;
    names.reserve(rows.size());
    for (const SpeciesLookupRow& row : rows) {
        // Both optionals start empty and the element is pushed even when the row has no name. The
        // result thus keeps one element per row, and isUsable does the filtering later.
        species_lookup::SpeciesNameModel name{row.species.id, std::nullopt, std::nullopt};
        if (row.name) {
            name.name = row.name->name;
            try {
                name.nameType = species_name_type::fromNameType(row.name->nameType);
            } catch (const std::invalid_argument& error) {
                // Caught per row so that one unknown type does not fail the whole search; nameType
                // stays empty because its assignment never took place.
                if (!unreadable) {
                    unreadable = error;
                }
            }
        }
        names.push_back(std::move(name));
    }
    return names;
}

std::vector<species_lookup::SpeciesScientificNameModel> scientificNamesOf(
    const std::vector<SpeciesLookupRow>& rows) {
    std::vector<species_lookup::SpeciesScientificNameModel> scientificNames;
    scientificNames.reserve(rows.size());
    for (const SpeciesLookupRow& row : rows) {
        // A species that spans several rows is repeated here, once per row.
        scientificNames.push_back({row.species.id, row.species.scientificName.value_or(QString())});
    }
    return scientificNames;
}

// The names arrive already joined into one text. maoriKey decides under which spelling the Māori
// names are filed; the other spelling is then absent from the details, not empty.
std::shared_ptr<const quillmere::LookupEntry> speciesEntry(std::int64_t speciesId, QString name,
                                                           QString summary, QString commonNames,
                                                           QString scientificName,
                                                           const QString& maoriKey,
                                                           QString maoriNames) {
    quillmere::ValueMap details;
    details.insert(kCommonNameKey, std::move(commonNames));
    details.insert(kScientificNameKey, std::move(scientificName));
    details.insert(maoriKey, std::move(maoriNames));
    return std::make_shared<const quillmere::LookupEntry>(speciesId, std::move(name),
                                                          std::move(summary), std::move(details));
}

// The grouping of the lookup: entries for common names, then Māori names, then the species
// that have neither.
Entries speciesEntriesOf(
    const std::vector<species_lookup::SpeciesScientificNameModel>& scientificNames,
    const std::vector<species_lookup::SpeciesNameModel>& names) {
    // Suppose species 7 has the common names "Brown kiwi" and "Kiwi" and the Māori name "Tokoeka".
    // It yields three entries, each with "Brown kiwi, Kiwi" as its common names and "Tokoeka" as
    // its Māori names; the first two use the key "Māori Name", the third "Maori Name".
    SpeciesNameLists common;
    SpeciesNameLists maori;
    for (const species_lookup::SpeciesNameModel& name : names) {
        // Must come before the dereferences below, which need both optionals filled.
        if (!name.isUsable()) {
            continue;
        }
        (*name.nameType == SpeciesNameType::common ? common : maori)
            .append(name.speciesId, *name.name);
    }
    // Gives the later loops the scientific name by id; for a species on several rows the first one
    // is kept.
    QHash<std::int64_t, QString> scientificNameOf;
    for (const species_lookup::SpeciesScientificNameModel& species : scientificNames) {
        if (!scientificNameOf.contains(species.speciesId)) {
            scientificNameOf.insert(species.speciesId, species.scientificName);
        }
    }
    const QString separator = QStringLiteral(", ");
    Entries entries;
    for (std::int64_t speciesId : common.species()) {
        const QString scientific = scientificNameOf.value(speciesId);
        const QString commonNames = common.of(speciesId).join(separator);
        const QString maoriNames = maori.of(speciesId).join(separator);
        for (const QString& name : common.of(speciesId)) {
            entries.push_back(speciesEntry(speciesId, name, scientific, commonNames, scientific,
                                           kMacronMaoriNameKey, maoriNames));
        }
        for (const QString& name : maori.of(speciesId)) {
            entries.push_back(speciesEntry(speciesId, name, scientific, commonNames, scientific,
                                           kPlainMaoriNameKey, maoriNames));
        }
    }
    for (std::int64_t speciesId : maori.species()) {
        // The first loop has already made the Māori entries of such a species, so without this
        // check they would appear twice.
        if (common.contains(speciesId)) {
            continue;
        }
        const QString scientific = scientificNameOf.value(speciesId);
        const QString maoriNames = maori.of(speciesId).join(separator);
        for (const QString& name : maori.of(speciesId)) {
            entries.push_back(speciesEntry(speciesId, name, scientific, QString(), scientific,
                                           kPlainMaoriNameKey, maoriNames));
        }
    }
    // Goes over rows, not distinct species, so a species with two names of no readable type gives
    // two entries.
    for (const species_lookup::SpeciesScientificNameModel& species : scientificNames) {
        if (common.contains(species.speciesId) || maori.contains(species.speciesId)) {
            continue;
        }
        // The summary stays empty because the scientific name already serves as the entry's name.
        entries.push_back(speciesEntry(species.speciesId, species.scientificName, QString(),
                                       QString(), species.scientificName, kPlainMaoriNameKey,
                                       QString()));
    }
    return entries;
}

}  // namespace

// Bases are initialised before members, so the base gets its copy of the pointer first and only
// then is it moved into speciesDataAccess_. Moving it in both places would leave the member null.
SpeciesBusinessDataService::SpeciesBusinessDataService(
    std::shared_ptr<const SpeciesBusinessDataAccess> access, std::shared_ptr<RestApiClient> restApi)
    : ReferenceBusinessDataService(access, std::move(restApi), kPath),
      speciesDataAccess_(std::move(access)) {
}

SpeciesBusinessDataService::StagingValues SpeciesBusinessDataService::toStagingUpdateCompanion(
    const SpeciesModel& model) const {
    StagingValues values;
    values.isActive = model.isActive;
    values.uniqueKey = model.uniqueKey;
    values.classId = model.classId;
    values.conservationStatusId = model.conservationStatusId;
    values.commonGroupNameId = model.commonGroupNameId;
    values.familyId = model.familyId;
    values.genusId = model.genusId;
    values.iucnCategoryId = model.iucnCategoryId;
    values.kingdomId = model.kingdomId;
    values.nationalCategoryId = model.nationalCategoryId;
    values.nationalThreatCategoryId = model.nationalThreatCategoryId;
    values.orderId = model.orderId;
    values.phylumId = model.phylumId;
    values.wetlandStatusId = model.wetlandStatusId;
    values.code = model.code;
    values.nationalVegetationCode = model.nationalVegetationCode;
    values.organismsRegisterId = model.organismsRegisterId;
    values.scientificName = model.scientificName;
    values.threatClassificationSystemId = model.threatClassificationSystemId;
    // From here on the staging fields carry an "is" that the model's fields lack, so the pairs do
    // not match by name alone.
    values.isFreshWaterDependent = model.freshWaterDependent;
    values.isHighlyMobileFauna = model.highlyMobileFauna;
    values.isNationalPestPlantAccord = model.nationalPestPlantAccord;
    values.isNotifiableOrganism = model.notifiableOrganism;
    values.isUnwantedOrganism = model.unwantedOrganism;
    // When no registration is stored this throws, and the values filled so far are dropped.
    values.erpInstanceId = business_data_service::currentErpInstanceId();
    values.id = model.id;
    return values;
}

QCoro::Task<Entries> SpeciesBusinessDataService::lookupSpecies(QString text,
                                                               std::int64_t erpInstanceId) {
    // Only names in these rows can reach the entries: a species matched through one of its names
    // alone shows that name in its details, not its others.
    const std::vector<SpeciesLookupRow> rows =
        co_await speciesDataAccess_->lookupSpecies(std::move(text), erpInstanceId);
    // Filled by namesOf, so it can be tested only after that call.
    std::optional<std::invalid_argument> unreadable;
    const std::vector<species_lookup::SpeciesNameModel> names = namesOf(rows, unreadable);
    Entries entries = speciesEntriesOf(scientificNamesOf(rows), names);
    // Reported once the entries exist, so the unreadable type costs the search only the names
    // concerned.
    if (unreadable) {
        CrashReporter::recordException(*unreadable);
    }
    // Grouping by species has broken the query's order, which was also case-sensitive, so the
    // entries are sorted anew. A stable sort keeps names that differ only in case, such as "Kiwi"
    // and "kiwi", in the order speciesEntriesOf made them. The comparison goes by character code,
    // so a name starting with "ā" comes after one starting with "z".
    std::stable_sort(entries.begin(), entries.end(), [](const auto& left, const auto& right) {
        return left->name().toLower() < right->name().toLower();
    });
    co_return entries;
}

}  // namespace tarnwell
