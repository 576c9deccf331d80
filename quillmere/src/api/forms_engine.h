#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "quillmere/src/api/forms_engine_settings.h"
#include "quillmere/src/api/i_form_state.h"
#include "quillmere/src/api/view_builder.h"
#include "quillmere/src/core/media_path_guard.h"
#include "quillmere/src/enums/app_mode.h"
#include "quillmere/src/models/final_data.h"

namespace quillmere {

class IFilePathManager;
class IFormAnalyticsService;
class ILocalLookup;
class OvJsonWidgetRegistry;
class ElementData;

// The engine as the application sees it: one engine per open form. It opens a definition with
// the stored answers, gives the form's view, the answers to store, and validation and
// completion through the form element; two conversions of answers need no open form.
class FormsEngine {
public:
    // Makes the settings those of every engine and runs the engine's registrations once.
    static std::shared_ptr<FormsEngine> create(FormsEngineSettings settings);
    // The settings of the last engine created; std::logic_error before the first.
    static const FormsEngineSettings& settings();
    // Replaces every engine's settings without creating one, as a change of basemap does.
    static void setSettings(FormsEngineSettings settings);
    static bool hasSettings();

    // Gives the form a new registry holding the answers (without any engine-object key, so
    // stored or server answers cannot pre-seed the engine's own state) and the services, and
    // reads the definition. Throws what the decoding or reading throws; a definition nested
    // deeper than NestingLimit::kMaxDepth throws NestingTooDeep.
    ViewBuilder open(qint64 jobId, const QString& definition, AppMode appMode,
                     std::shared_ptr<IFormAnalyticsService> formAnalyticsService,
                     const ValueMap& values, std::shared_ptr<ILocalLookup> localLookup,
                     std::shared_ptr<IFilePathManager> filePathManager);

    // The form element's state; null until its view has started.
    std::shared_ptr<IFormState> getForm() const;
    // The form element must have started.
    QString completeForm(bool completed);
    ValidData getValidatedData();
    // Every value but engine objects.
    ValueMap getData() const;

    // The stored answers in the server's nested form, with the media files to upload. With a
    // guard, a media path outside the job's media folder stops the conversion.
    FinalData postProcessDataForServer(const QString& stored,
                                       std::optional<MediaPathGuard> guard = std::nullopt) const;
    // The server's nested answers as the stored text. Throws what flattening throws: TypeError,
    // and NestingTooDeep for answers nested deeper than NestingLimit::kMaxDepth.
    QString preProcessServerData(const Value& nested) const;

    const std::optional<QString>& formId() const { return formId_; }
    const std::shared_ptr<OvJsonWidgetRegistry>& registry() const { return registry_; }
    const std::shared_ptr<ElementData>& rootElement() const { return root_; }

private:
    FormsEngine() = default;

    static std::optional<FormsEngineSettings>& storedSettings();
    static void initialise();
    IFormState& requireForm() const;

    std::optional<QString> formId_;
    std::shared_ptr<OvJsonWidgetRegistry> registry_;
    std::shared_ptr<ElementData> root_;
};

}  // namespace quillmere
