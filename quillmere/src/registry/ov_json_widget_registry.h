#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "quillmere/src/arg_processors/clock.h"
#include "quillmere/src/arg_processors/evaluation_exception_set.h"
#include "quillmere/src/arg_processors/i_arg_processor.h"
#include "quillmere/src/core/string_set.h"
#include "quillmere/src/enums/app_mode.h"
#include "quillmere/src/functions/function_table.h"
#include "quillmere/src/registry/change_broadcast.h"
#include "quillmere/src/registry/engine_builders.h"

namespace quillmere {

class IFilePathManager;
class IFormAnalyticsService;
class ILocalLookup;

// The registry of one open form: builders table, functions table, argument processors, and the
// value store that holds every answer, property, repeater model and engine object of the form.
// Writes notify subscribers later, on the UI thread, in write order.
class OvJsonWidgetRegistry : public std::enable_shared_from_this<OvJsonWidgetRegistry> {
public:
    static inline const QString kDefaultDebugLabel = QStringLiteral("OvRegistry");

    OvJsonWidgetRegistry(ArgProcessors argProcessors, BuildersTable builders,
                         FunctionTable functions, QString debugLabel = kDefaultDebugLabel,
                         std::shared_ptr<OvJsonWidgetRegistry> parent = nullptr,
                         ValueMap values = {});

    // A registry with the engine's tables and processors, no parent and no values.
    static std::shared_ptr<OvJsonWidgetRegistry> custom();
    // A registry with the engine's builders and processors, this one's functions and label,
    // this one as parent and the given values as its own.
    std::shared_ptr<OvJsonWidgetRegistry> copyWith(ValueMap values);

    QString debugLabel() const;
    const std::shared_ptr<OvJsonWidgetRegistry>& parent() const { return parent_; }

    // The own value, else the parent's; null when neither has one.
    Value getValue(const QString& key) const;
    // A null value removes the key. An equal value changes nothing and sends nothing.
    void setValue(const QString& key, Value value,
                  const std::optional<QString>& originator = std::nullopt);
    // Only own values are removed; none when the key was not there.
    std::optional<Value> removeValue(const QString& key,
                                     const std::optional<QString>& originator = std::nullopt);
    // The parent's values with the own ones over them.
    ValueMap values() const;
    // Each removed key is its own originator, so its listeners do not hear the removal.
    void removeValuesWithPrefix(const QString& prefix);
    ChangeSubscription subscribe(ChangeBroadcast::Listener listener);
    qsizetype subscriberCount() const { return changes_->subscriberCount(); }

    // The builder of the type, else the unknown element's.
    BuilderFunction getWidgetBuilder(const QString& type) const;
    // Own functions first, then the parents'; null when none has the name.
    const EngineFunctionBody* function(const QString& name) const;
    const FunctionTable& functions() const { return functions_; }

    // The first processor of the chain that supports the value processes it.
    ProcessedArg processArgs(const Value& value,
                             const std::optional<ListenVariables>& listenVariables);
    ProcessedArg processKey(const QString& key,
                            const std::optional<ListenVariables>& listenVariables);

    // Engine objects that the facade stores; reading one that is absent throws TypeError.
    std::shared_ptr<ILocalLookup> localLookupService() const;
    void setLocalLookupService(std::shared_ptr<ILocalLookup> service);
    std::shared_ptr<IFilePathManager> filePathManager() const;
    void setFilePathManager(std::shared_ptr<IFilePathManager> manager);
    qint64 jobId() const;
    void setJobId(std::optional<qint64> jobId);
    AppMode appMode() const;
    void setAppMode(std::optional<AppMode> appMode);
    std::shared_ptr<IFormAnalyticsService> formAnalyticsService() const;
    void setFormAnalyticsService(std::shared_ptr<IFormAnalyticsService> service);

    // The expressions that evaluated to no value, and those that failed; each is stored again
    // (and its listeners told) only when it gains a new member.
    StringSet evaluatedToNull() const;
    void addEvaluatedToNull(const QString& expression);
    EvaluationExceptionSet evaluationException() const;
    void addEvaluationException(const EvaluationException& exception);

    // Where the form's views read the current local time: the parent's unless set here; the
    // system's by default. Tests give a fixed one.
    Clock clock() const;
    void setClock(Clock clock) { clock_ = std::move(clock); }

private:
    template <typename T>
    T engineObject(const QString& key) const;
    ProcessedArg runChain(const ArgProcessors& chain, const Value& value,
                          const std::optional<ListenVariables>& listenVariables);

    ArgProcessors argProcessors_;
    ArgProcessors keyProcessors_;
    BuildersTable builders_;
    FunctionTable functions_;
    QString debugLabel_;
    std::shared_ptr<OvJsonWidgetRegistry> parent_;
    ValueMap values_;
    Clock clock_;
    std::shared_ptr<ChangeBroadcast> changes_ = ChangeBroadcast::create();
};

}  // namespace quillmere
