/*
 * Keeps the values of a form in layers and evaluates arguments against them. Reads of values,
 * builders, functions and the clock try this registry first and then go up the parent chain, while
 * writes and removals touch only the own layer and are announced on its own broadcast. Services,
 * the app mode and the job id live in the same store under engine keys, so a child sees its
 * parent's until it sets its own. Argument processing hands this registry to the chosen processor,
 * which can thus read through the same layers.
 */
#include "quillmere/src/registry/ov_json_widget_registry.h"

#include "quillmere/i_file_path_manager.h"
#include "quillmere/i_form_analytics_service.h"
#include "quillmere/i_local_lookup.h"
#include "quillmere/src/arg_processors/ov_arg_processors.h"
#include "quillmere/src/constants/engine_keys.h"
#include "quillmere/src/core/string_set.h"
#include "quillmere/src/core/type_error.h"
#include "quillmere/src/functions/engine_function_table.h"
#include "quillmere/src/registry/engine_object.h"
#include "quillmere/src/registry/unknown_element_builder.h"

namespace quillmere {

namespace {

template <typename Service>
Value serviceValue(std::shared_ptr<Service> service, const char* name) {
    // A missing service becomes a null value, which makes setValue remove the key instead of
    // storing an empty pointer.
    if (!service) {
        return {};
    }
    return EngineObject<std::shared_ptr<Service>>::wrap(
        std::move(service), QStringLiteral("Instance of '%1'").arg(QLatin1String(name)));
}

}  // namespace

OvJsonWidgetRegistry::OvJsonWidgetRegistry(ArgProcessors argProcessors, BuildersTable builders,
                                           FunctionTable functions, QString debugLabel,
                                           std::shared_ptr<OvJsonWidgetRegistry> parent,
                                           ValueMap values)
    : argProcessors_(std::move(argProcessors)),
      keyProcessors_(OvArgProcessors::keys()),
      builders_(std::move(builders)),
      functions_(std::move(functions)),
      debugLabel_(std::move(debugLabel)),
      parent_(std::move(parent)),
      values_(std::move(values)) {
}

std::shared_ptr<OvJsonWidgetRegistry> OvJsonWidgetRegistry::custom() {
    return std::make_shared<OvJsonWidgetRegistry>(
        OvArgProcessors::engine(), EngineBuilders::table(), EngineFunctionTable::table());
}

// The registry must already be owned by a shared_ptr, or shared_from_this throws. The child holds
// its parent alive. Its builders come from the engine table as it is now, not from this registry's
// copy, so rows bound in the meantime reach the child.
std::shared_ptr<OvJsonWidgetRegistry> OvJsonWidgetRegistry::copyWith(ValueMap values) {
    return std::make_shared<OvJsonWidgetRegistry>(argProcessors_, EngineBuilders::table(),
                                                  functions_, debugLabel_, shared_from_this(),
                                                  std::move(values));
}

Clock OvJsonWidgetRegistry::clock() const {
    if (clock_) {
        return clock_;
    }
    return parent_ ? parent_->clock() : systemClock();
}

// Labels join from the root down: a child made by copyWith from a root labelled OvRegistry gives
// OvRegistry.OvRegistry.
QString OvJsonWidgetRegistry::debugLabel() const {
    return parent_ ? parent_->debugLabel() + QLatin1Char('.') + debugLabel_ : debugLabel_;
}

Value OvJsonWidgetRegistry::getValue(const QString& key) const {
    if (const Value* own = values_.find(key)) {
        return *own;
    }
    return parent_ ? parent_->getValue(key) : Value();
}

void OvJsonWidgetRegistry::setValue(const QString& key, Value value,
                                    const std::optional<QString>& originator) {
    // Null is never stored, so it cannot hide a parent's value: after the removal, getValue finds
    // the parent's again.
    if (value.isNull()) {
        removeValue(key, originator);
        return;
    }
    // Only the own layer is compared. Writing a value equal to the parent's still stores it here
    // and sends a change.
    if (const Value* own = values_.find(key); own && *own == value) {
        return;
    }
    // The store gets its copy before the value is moved into the message, so the order of these
    // two lines matters.
    values_.insert(key, value);
    changes_->send({key, originator, std::move(value)});
}

std::optional<Value> OvJsonWidgetRegistry::removeValue(const QString& key,
                                                       const std::optional<QString>& originator) {
    const Value* own = values_.find(key);
    if (!own) {
        return std::nullopt;
    }
    // The copy is needed because own points into the store and the entry is about to go.
    Value removed = *own;
    values_.remove(key);
    changes_->send({key, originator, Value()});
    return removed;
}

ValueMap OvJsonWidgetRegistry::values() const {
    // Starting from the parent's map lets the own values overwrite it: a parent with a=1, b=2 and
    // an own b=3 give a=1, b=3.
    ValueMap all = parent_ ? parent_->values() : ValueMap();
    for (const auto& [key, value] : values_) {
        all.insert(key, value);
    }
    return all;
}

void OvJsonWidgetRegistry::removeValuesWithPrefix(const QString& prefix) {
    // The keys include those of the parents, but removeValue finds only own ones, so a parent's
    // value under the prefix stays and shows through again.
    for (const QString& key : values().keys()) {
        if (key.startsWith(prefix)) {
            removeValue(key, key);
        }
    }
}

ChangeSubscription OvJsonWidgetRegistry::subscribe(ChangeBroadcast::Listener listener) {
    return changes_->subscribe(std::move(listener));
}

// The nearest registry with a row for the type wins. Since the fallback is also a function,
// callers need no check for an unknown type.
BuilderFunction OvJsonWidgetRegistry::getWidgetBuilder(const QString& type) const {
    for (const OvJsonWidgetRegistry* registry = this; registry;
         registry = registry->parent_.get()) {
        if (const auto found = registry->builders_.constFind(type);
            found != registry->builders_.cend()) {
            return *found;
        }
    }
    return &UnknownElementBuilder::dynamicForm;
}

const EngineFunctionBody* OvJsonWidgetRegistry::function(const QString& name) const {
    for (const OvJsonWidgetRegistry* registry = this; registry;
         registry = registry->parent_.get()) {
        if (const auto found = registry->functions_.constFind(name);
            found != registry->functions_.cend()) {
            // Points into that registry's own table, so the pointer must not outlive the registry.
            return &*found;
        }
    }
    return nullptr;
}

ProcessedArg OvJsonWidgetRegistry::processArgs(
    const Value& value, const std::optional<ListenVariables>& listenVariables) {
    return runChain(argProcessors_, value, listenVariables);
}

ProcessedArg OvJsonWidgetRegistry::processKey(
    const QString& key, const std::optional<ListenVariables>& listenVariables) {
    return runChain(keyProcessors_, key, listenVariables);
}

ProcessedArg OvJsonWidgetRegistry::runChain(const ArgProcessors& chain, const Value& value,
                                            const std::optional<ListenVariables>& listenVariables) {
    // The order of the chain decides when several processors support a value, as the rest are not
    // asked. A value that none supports comes back unchanged, with the given listen variables or
    // an empty set.
    for (const auto& processor : chain) {
        if (processor->support(value)) {
            return processor->process(*this, value, listenVariables);
        }
    }
    return {value, listenVariables.value_or(ListenVariables())};
}

// The type must match the one the setter wrapped, here the shared_ptr to the interface; an object
// of another type is refused like a missing one. The result is a copy, so it stays usable after
// the local value is gone.
template <typename T>
T OvJsonWidgetRegistry::engineObject(const QString& key) const {
    const Value value = getValue(key);
    const auto* object = value.as<EngineObject<T>>();
    if (!object) {
        throw TypeError(QStringLiteral("The registry holds no engine object under %1, found: %2")
                            .arg(key, value.toText()));
    }
    return object->object();
}

std::shared_ptr<ILocalLookup> OvJsonWidgetRegistry::localLookupService() const {
    return engineObject<std::shared_ptr<ILocalLookup>>(EngineKeys::localLookup);
}

void OvJsonWidgetRegistry::setLocalLookupService(std::shared_ptr<ILocalLookup> service) {
    setValue(EngineKeys::localLookup, serviceValue(std::move(service), "ILocalLookup"));
}

std::shared_ptr<IFilePathManager> OvJsonWidgetRegistry::filePathManager() const {
    return engineObject<std::shared_ptr<IFilePathManager>>(EngineKeys::filePathManager);
}

void OvJsonWidgetRegistry::setFilePathManager(std::shared_ptr<IFilePathManager> manager) {
    setValue(EngineKeys::filePathManager, serviceValue(std::move(manager), "IFilePathManager"));
}

qint64 OvJsonWidgetRegistry::jobId() const {
    const Value value = getValue(EngineKeys::jobId);
    if (!value.asInteger()) {
        throw TypeError(QStringLiteral("The registry holds no job id, found: ") + value.toText());
    }
    return *value.asInteger();
}

void OvJsonWidgetRegistry::setJobId(std::optional<qint64> jobId) {
    // None removes the own job id only; a parent's id is then read again.
    setValue(EngineKeys::jobId, jobId ? Value(*jobId) : Value());
}

AppMode OvJsonWidgetRegistry::appMode() const {
    return engineObject<AppMode>(EngineKeys::appMode);
}

void OvJsonWidgetRegistry::setAppMode(std::optional<AppMode> appMode) {
    setValue(EngineKeys::appMode,
             appMode ? EngineObject<AppMode>::wrap(*appMode, enumToString(*appMode)) : Value());
}

std::shared_ptr<IFormAnalyticsService> OvJsonWidgetRegistry::formAnalyticsService() const {
    return engineObject<std::shared_ptr<IFormAnalyticsService>>(EngineKeys::formAnalyticsService);
}

void OvJsonWidgetRegistry::setFormAnalyticsService(std::shared_ptr<IFormAnalyticsService> service) {
    setValue(EngineKeys::formAnalyticsService,
             serviceValue(std::move(service), "IFormAnalyticsService"));
}

StringSet OvJsonWidgetRegistry::evaluatedToNull() const {
    const Value stored = getValue(EngineKeys::evaluatedToNull);
    if (const auto* set = stored.as<StringSet>()) {
        return *set;
    }
    return {};
}

// The set read may be the parent's. With {a} there, adding b stores {a, b} here and leaves the
// parent at {a}; from then on this copy hides what the parent gains later.
void OvJsonWidgetRegistry::addEvaluatedToNull(const QString& expression) {
    StringSet texts = evaluatedToNull();
    if (texts.insert(expression)) {
        setValue(EngineKeys::evaluatedToNull, Value::of(std::move(texts)));
    }
}

EvaluationExceptionSet OvJsonWidgetRegistry::evaluationException() const {
    const Value stored = getValue(EngineKeys::evaluationException);
    if (const auto* set = stored.as<EvaluationExceptionSet>()) {
        return *set;
    }
    return {};
}

void OvJsonWidgetRegistry::addEvaluationException(const EvaluationException& exception) {
    EvaluationExceptionSet records = evaluationException();
    // An exception the set already holds ends here, so repeated failures cause no further writes
    // or notifications.
    if (records.insert(exception)) {
        setValue(EngineKeys::evaluationException, Value::of(std::move(records)));
    }
}

}  // namespace quillmere
