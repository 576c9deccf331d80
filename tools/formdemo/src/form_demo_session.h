#pragma once

#include <expected>
#include <memory>

#include "form_demo_options.h"
#include "in_memory_local_lookup.h"
#include "quillmere/src/api/forms_engine.h"
#include "recording_form_analytics_service.h"
#include "temporary_file_path_manager.h"

namespace quillmere::formdemo {

// One form opened by the engine as the application opens a job's form: the definition, the
// stored answers and the demo's services.
class FormDemoSession {
public:
    // Reads the files the options name. An answers file that is not a stored form fails the
    // opening unless the options ask to open without answers.
    static std::expected<std::unique_ptr<FormDemoSession>, QString> open(
        const FormDemoOptions& options);
    // The definition's text and the answers as read.
    static std::expected<std::unique_ptr<FormDemoSession>, QString> open(const QString& definition,
                                                                         const ValueMap& answers,
                                                                         AppMode appMode);

    FormsEngine& engine() { return *engine_; }
    const ViewBuilder& viewBuilder() const { return viewBuilder_; }
    AppMode appMode() const { return appMode_; }
    RecordingFormAnalyticsService& analytics() { return *analytics_; }
    TemporaryFilePathManager& filePathManager() { return *filePathManager_; }
    testing::InMemoryLocalLookup& lookup() { return *lookup_; }

private:
    FormDemoSession() = default;

    static constexpr qint64 kDemoJobId = 1;

    std::shared_ptr<FormsEngine> engine_;
    std::shared_ptr<RecordingFormAnalyticsService> analytics_;
    std::shared_ptr<TemporaryFilePathManager> filePathManager_;
    std::shared_ptr<testing::InMemoryLocalLookup> lookup_;
    ViewBuilder viewBuilder_;
    AppMode appMode_ = AppMode::dev;
};

}  // namespace quillmere::formdemo
