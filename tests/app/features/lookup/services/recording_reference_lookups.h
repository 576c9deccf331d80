/*
 * Records the searches a lookup service passes on to its species, plan component and register
 * datasets, and answers them from fixed lists. Each override tags its call and hands it, together
 * with its own list, to one shared coroutine, which notes the call and returns the list whatever
 * the text was. The calls can be compared by value and printed readably. They pile up until a test
 * clears them.
 */
#pragma once

#include <QString>
#include <vector>

#include "features/plan_component/services/i_plan_component_lookup_service.h"
#include "features/register_feature/register/services/i_register_lookup_service.h"
#include "features/species/services/i_species_lookup_service.h"
#include "quillmere/src/models/lookup_entry.h"

namespace tarnwell::testing {

// One search a reference-data lookup was asked.
struct LookupCall {
    // The tag of the override that was asked: "species", "planComponents" or "registers".
    QString service;
    QString text;
    std::int64_t erpInstanceId;
    bool operator==(const LookupCall&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LookupCall. A call with text "ka" and instance 7 prints as species(ka, 7).
inline void PrintTo(const LookupCall& call, std::ostream* out) {
    *out << call.service.toStdString() << '(' << call.text.toStdString() << ", "
         << call.erpInstanceId << ')';
}

// Stands in for the species, plan component and register lookups of the reference data: each
// writes its calls into one shared list and answers its canned entries.
class RecordingReferenceLookups final : public ISpeciesLookupService,
                                        public IPlanComponentLookupService,
                                        public IRegisterLookupService {
public:
    using Entries = quillmere::ILocalLookup::Entries;

    [[nodiscard]] QCoro::Task<Entries> lookupSpecies(QString text,
                                                     std::int64_t erpInstanceId) override {
        return answer(QStringLiteral("species"), std::move(text), erpInstanceId, species);
    }
    [[nodiscard]] QCoro::Task<Entries> lookupPlanComponents(QString text,
                                                            std::int64_t erpInstanceId) override {
        return answer(QStringLiteral("planComponents"), std::move(text), erpInstanceId,
                      planComponents);
    }
    [[nodiscard]] QCoro::Task<Entries> lookupRegisterRecords(QString text,
                                                             std::int64_t erpInstanceId) override {
        return answer(QStringLiteral("registers"), std::move(text), erpInstanceId, registers);
    }

    // Ids count from 1 in list order, so Kauri is 1 and Rimu is 2. Every list starts again at 1,
    // so an id is unique only within its own dataset.
    static Entries entries(std::initializer_list<const char*> names) {
        Entries made;
        qint64 id = 0;
        for (const char* name : names) {
            made.push_back(std::make_shared<const quillmere::LookupEntry>(
                ++id, QString::fromUtf8(name), QString()));
        }
        return made;
    }

    Entries species = entries({"Kauri", "Rimu"});
    Entries planComponents = entries({"P1 Coastal plan"});
    Entries registers = entries({"Zeta consent", "Alpha consent", "Mid consent"});
    std::vector<LookupCall> calls;

private:
    // The arguments are taken by value, so the coroutine owns them and a later change to a canned
    // list doesn't alter an answer already under way.
    [[nodiscard]] QCoro::Task<Entries> answer(QString service, QString text,
                                              std::int64_t erpInstanceId, Entries canned) {
        // A QCoro task starts running when it is called, so the call is on the list even before
        // the result is awaited.
        calls.push_back({std::move(service), std::move(text), erpInstanceId});
        co_return canned;
    }
};

}  // namespace tarnwell::testing
