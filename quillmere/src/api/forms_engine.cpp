/*
 * Opens a form definition and gives access to the running form's state and data. Creating an
 * engine stores the settings and registers the services, which opening then relies on: it copies
 * the base registry, fills it with the job's values and services, reads the element tree against
 * it and returns a builder for the view. The form's state is later looked up in that registry
 * under the root's id, so completing and validating work only after the form element has started.
 * Settings are shared by all engines, while the registry and root belong to one.
 */
#include "quillmere/src/api/forms_engine.h"

#include <QUuid>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "quillmere/i_file_path_manager.h"
#include "quillmere/i_form_analytics_service.h"
#include "quillmere/i_local_lookup.h"
#include "quillmere/src/api/keyed_view.h"
#include "quillmere/src/constants/engine_keys.h"
#include "quillmere/src/global/engine_services.h"
#include "quillmere/src/global/register_service_locators.h"
#include "quillmere/src/registry/apply_repeater_extension.h"
#include "quillmere/src/registry/engine_object.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"
#include "quillmere/src/serialisation/compactor.h"
#include "quillmere/src/serialisation/data_converter.h"
#include "quillmere/src/serialisation/form_final_data.h"
#include "quillmere/src/serialisation/serialiser.h"

namespace quillmere {

namespace {

// Drops keys that contain the marker anywhere, so live objects of an earlier form do not enter the
// new registry with its saved values.
ValueMap withoutEngineObjects(const ValueMap& values) {
    ValueMap kept;
    for (const auto& [key, value] : values) {
        if (!key.contains(EngineKeys::engineObjectMarker)) {
            kept.insert(key, value);
        }
    }
    return kept;
}

// Children are read on demand later; reading them all once here makes a faulty element
// anywhere in the definition fail the opening, not the view that meets it.
void readDescendants(const ElementData& element) {
    // A repeater's "child" is its instances' template, which the repeater checks itself: one it
    // cannot use shows the element's error panel, not a failed opening.
    if (element.type() == QStringLiteral("repeater")) {
        return;
    }
    // Reading the children is the check itself: nothing is kept, and an exception from a faulty
    // element leaves through open.
    if (const auto children = ApplyRepeaterExtension::children(element)) {
        for (const auto& child : *children) {
            readDescendants(*child);
        }
    }
}

// Each call wraps the view in a new random key, so two builds from the same root do not share one.
std::unique_ptr<ElementView> buildForm(ViewContext& context,
                                       const std::shared_ptr<ElementData>& root) {
    const std::shared_ptr<ElementBuilder> builder = root->builder();
    return std::make_unique<KeyedView>(QUuid::createUuid(), builder->build(context, root));
}

}  // namespace

std::shared_ptr<FormsEngine> FormsEngine::create(FormsEngineSettings settings) {
    // Replaces the settings for engines created earlier too, as there is one store for all.
    storedSettings() = std::move(settings);
    initialise();
    return std::shared_ptr<FormsEngine>(new FormsEngine());
}

const FormsEngineSettings& FormsEngine::settings() {
    if (!storedSettings()) {
        throw std::logic_error("The forms engine settings are not set: no engine was created");
    }
    return *storedSettings();
}

void FormsEngine::setSettings(FormsEngineSettings settings) {
    storedSettings() = std::move(settings);
}

bool FormsEngine::hasSettings() {
    return storedSettings().has_value();
}

ViewBuilder FormsEngine::open(qint64 jobId, const QString& definition, AppMode appMode,
                              std::shared_ptr<IFormAnalyticsService> formAnalyticsService,
                              const ValueMap& values, std::shared_ptr<ILocalLookup> localLookup,
                              std::shared_ptr<IFilePathManager> filePathManager) {
    const std::shared_ptr<OvJsonWidgetRegistry> base = EngineServices::get<OvJsonWidgetRegistry>();
    // Works on a copy, so one job's values and services stay out of the base registry.
    std::shared_ptr<OvJsonWidgetRegistry> registry = base->copyWith(withoutEngineObjects(values));
    registry->setFilePathManager(std::move(filePathManager));
    registry->setLocalLookupService(std::move(localLookup));
    registry->setJobId(jobId);
    registry->setFormAnalyticsService(std::move(formAnalyticsService));
    registry->setAppMode(appMode);

    // Malformed JSON throws here. The ordered type keeps the members in the order of the
    // definition.
    const Value decoded = Value::fromJson(nlohmann::ordered_json::parse(definition.toStdString()));
    std::shared_ptr<ElementData> root = ElementData::read(decoded, registry);
    readDescendants(*root);

    // Set only after parsing and reading have succeeded, so a definition that throws leaves the
    // engine with the form it had before.
    registry_ = std::move(registry);
    formId_ = root->id();
    root_ = root;
    // The builder shares ownership of the root and does not use the engine, so it may be called
    // after the engine is gone.
    return [root](ViewContext& context) {
        return buildForm(context, root);
    };
}

// Null before a successful open, for a root without an id, and while no form state is registered
// under that id.
std::shared_ptr<IFormState> FormsEngine::getForm() const {
    if (!registry_ || !formId_) {
        return nullptr;
    }
    const Value state = registry_->getValue(*formId_ + EngineKeys::formState);
    const auto* object = state.as<EngineObject<std::shared_ptr<IFormState>>>();
    return object ? object->object() : nullptr;
}

QString FormsEngine::completeForm(bool completed) {
    return requireForm().completeForm(completed);
}

ValidData FormsEngine::getValidatedData() {
    return requireForm().validateForm();
}

// Unlike validating or completing, this does not need a started form: before any opening it gives
// an empty map.
ValueMap FormsEngine::getData() const {
    return registry_ ? FormFinalData::of(registry_->values(), false) : ValueMap();
}

FinalData FormsEngine::postProcessDataForServer(const QString& stored,
                                                std::optional<MediaPathGuard> guard) const {
    // The stored text is turned back into values first, as the compactor works on those.
    return Compactor(std::move(guard)).compact(Serialiser::deSerializeData(stored));
}

QString FormsEngine::preProcessServerData(const Value& nested) const {
    return Serialiser::serialize(DataConverter::flatten(nested));
}

std::optional<FormsEngineSettings>& FormsEngine::storedSettings() {
    // Made on first use and empty until settings are stored, which is how hasSettings can tell.
    static std::optional<FormsEngineSettings> settings;
    return settings;
}

void FormsEngine::initialise() {
    // Qt carries its locale data built in, so nothing needs loading before the registrations.
    registerServiceLocators();
}

// The local pointer ends with the call, so the reference is for immediate use and must not be
// kept.
IFormState& FormsEngine::requireForm() const {
    const std::shared_ptr<IFormState> form = getForm();
    if (!form) {
        throw std::logic_error("The form element has not started");
    }
    return *form;
}

}  // namespace quillmere
