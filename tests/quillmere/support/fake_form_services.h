/*
 * Provides form services that need no host: an analytics service that notes each event by name in
 * the order it comes, and a lookup without entries whose calls all finish at once.
 */
#pragma once

#include "quillmere/i_form_analytics_service.h"
#include "quillmere/i_local_lookup.h"

namespace quillmere::testing {

class FakeFormAnalyticsService final : public IFormAnalyticsService {
public:
    void eventOnAnnotatePhoto() override { events << QStringLiteral("annotatePhoto"); }
    void eventOnEditPhotoDescription() override { events << QStringLiteral("editDescription"); }
    void eventOnDeletePhoto() override { events << QStringLiteral("deletePhoto"); }
    void eventOnDeleteVideo() override { events << QStringLiteral("deleteVideo"); }
    void eventOnClearSignature() override { events << QStringLiteral("clearSignature"); }

    // Repeated events are kept, so a test can also check how often one was sent.
    QStringList events;
};

// Serves nothing.
class FakeLocalLookup final : public ILocalLookup {
public:
    [[nodiscard]] QCoro::Task<Entries> search(LookupType, QString) override { co_return Entries(); }
    [[nodiscard]] QCoro::Task<std::shared_ptr<const LookupEntry>> getById(LookupType,
                                                                          qint64) override {
        // A null pointer stands for an entry that was not found, whatever the id.
        std::shared_ptr<const LookupEntry> none;
        co_return none;
    }
    [[nodiscard]] QCoro::Task<void> showDetails(LookupType, std::shared_ptr<ViewContext>,
                                                ValueMap) override {
        co_return;
    }
};

}  // namespace quillmere::testing
