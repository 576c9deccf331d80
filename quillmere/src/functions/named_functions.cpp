/*
 * Supplies functions that expressions call by name, most of which return a callable to be run
 * later. Required arguments are checked while the expression is evaluated; the registry is read
 * and written when the callable runs. The callback() helper wraps such work around a weak registry
 * pointer, and hostUnder() fetches the view context stored under a key. A missing form or view
 * context is then reported as a console warning, not as an exception.
 */
#include "quillmere/src/functions/named_functions.h"

#include <QStringList>
#include <memory>

#include "quillmere/src/api/i_form_state.h"
#include "quillmere/src/arg_processors/language/evaluation_error.h"
#include "quillmere/src/constants/engine_keys.h"
#include "quillmere/src/font/text_style_value.h"
#include "quillmere/src/functions/callable_value.h"
#include "quillmere/src/functions/dialog_data.h"
#include "quillmere/src/functions/engine_console.h"
#include "quillmere/src/functions/i_function_host.h"
#include "quillmere/src/registry/engine_object.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"

namespace quillmere {

namespace {

using Args = std::optional<ValueList>;

// Returns a reference into the caller's list, so functions whose callback runs later copy the
// value first. The position counts from zero but the message from one: a missing position 1 reads
// "needs at least 2 arguments".
const Value& argument(const Args& args, qsizetype position, const QString& function) {
    if (!args || position >= std::ssize(*args)) {
        throw EvaluationError(function
                              + QStringLiteral(": needs at least %1 arguments").arg(position + 1));
    }
    return (*args)[position];
}

// Callbacks outlive the expression that made them; they hold the registry weakly, so a form
// that has gone leaves them doing nothing.
std::weak_ptr<OvJsonWidgetRegistry> weakly(OvJsonWidgetRegistry& registry) {
    // A registry that no shared_ptr owns gives an empty pointer here, and callbacks made from it
    // do nothing.
    return registry.weak_from_this();
}

// Values passed when the callable is invoked are dropped; run gets only the registry and what it
// has captured.
Value callback(const QString& description, std::weak_ptr<OvJsonWidgetRegistry> registry,
               std::function<void(OvJsonWidgetRegistry&)> run) {
    return CallableValue::wrap(
        description,
        [registry = std::move(registry), run = std::move(run)](const ValueList&) -> Value {
            // The lock keeps the registry alive until run returns, even if its last other owner
            // lets go meanwhile.
            if (const auto alive = registry.lock()) {
                run(*alive);
            }
            return {};
        });
}

// An entry of another type gives null, and the stored pointer may itself be null, so callers must
// test the result and cannot tell the two cases apart.
std::shared_ptr<IFunctionHost> hostUnder(OvJsonWidgetRegistry& registry, const Value& key) {
    const Value value = registry.getValue(key.toText());
    const auto* stored = value.as<EngineObject<std::shared_ptr<IFunctionHost>>>();
    return stored ? stored->object() : nullptr;
}

void warn(const QString& what) {
    EngineConsole::print(QStringLiteral("Warning: ") + what);
}

Value getImageAsset(const Args& args, OvJsonWidgetRegistry&) {
    const Value& x = argument(args, 0, QStringLiteral("getImageAsset"));
    return QStringLiteral("assets/images/image") + x.toText() + QStringLiteral(".jpg");
}

Value getImageId(const Args& args, OvJsonWidgetRegistry&) {
    return QStringLiteral("image") + argument(args, 0, QStringLiteral("getImageId")).toText();
}

// Also serves as the result of showDialog for a wrong argument count, so it must accept any
// arguments.
Value noop(const Args&, OvJsonWidgetRegistry&) {
    return CallableValue::wrap(QStringLiteral("noop"), [](const ValueList&) { return Value(); });
}

Value validateForm(const Args& args, OvJsonWidgetRegistry& registry) {
    // Copied, not bound by reference, because the closure outlives the argument list.
    const Value key = argument(args, 0, QStringLiteral("validateForm"));
    return callback(
        QStringLiteral("validateForm"), weakly(registry), [key](OvJsonWidgetRegistry& form) {
            // Looked up again on each run, so a context stored after the expression was evaluated
            // is still found.
            const std::shared_ptr<IFunctionHost> host = hostUnder(form, key);
            const std::shared_ptr<IFormState> state = host ? host->enclosingForm() : nullptr;
            if (!state) {
                warn(QStringLiteral("validateForm: no form encloses '%1'").arg(key.toText()));
                return;
            }
            // The outcome is stored whether valid or not; the form's values are printed only when
            // valid, and after that store.
            const bool valid = state->validateForm().valid;
            form.setValue(EngineKeys::formValidation, valid);
            if (valid) {
                EngineConsole::print(Value(form.values()).toText());
            }
        });
}

Value printForm(const Args&, OvJsonWidgetRegistry& registry) {
    return callback(QStringLiteral("printForm"), weakly(registry), [](OvJsonWidgetRegistry& form) {
        EngineConsole::print(Value(form.values()).toText());
    });
}

Value updateCustomTextStyle(const Args&, OvJsonWidgetRegistry& registry) {
    return callback(QStringLiteral("updateCustomTextStyle"), weakly(registry),
                    [](OvJsonWidgetRegistry& form) {
                        // Stored among the answers, so it must be a value the serialiser can write.
                        form.setValue(NamedFunctions::kCustomTextStyle,
                                      Value::of(TextStyleValue(TextStyle().withColor(Qt::black))));
                    });
}

void toggleCustomSize(OvJsonWidgetRegistry& form) {
    const Value stored = form.getValue(NamedFunctions::kCustomSize);
    const double* size = stored.asDecimal();
    // Only a stored decimal of exactly 50.0 becomes 100.0; anything else, none included, becomes
    // 50.0. Starting from no stored size, successive presses give 50, 100, 50.
    form.setValue(NamedFunctions::kCustomSize, size && *size == 50.0 ? 100.0 : 50.0);
}

// The widget side draws an icon button from the description: icon size, child as its icon, and
// the press that toggles the custom size.
Value getCustomTweenBuilder(const Args&, OvJsonWidgetRegistry& registry) {
    // Kept weak and copied into the builder and its button's callback, so neither keeps the
    // registry alive.
    auto form = weakly(registry);
    return CallableValue::wrap(
        QStringLiteral("getCustomTweenBuilder"), [form](const ValueList& built) -> Value {
            // A position past the end reads as none, so a short list still gives a map with all
            // three keys.
            const auto at = [&built](std::size_t position) {
                return position < built.size() ? built[position] : Value();
            };
            return ValueMap{{QStringLiteral("iconSize"), at(1)},
                            {QStringLiteral("icon"), at(2)},
                            {QStringLiteral("onPressed"),
                             callback(QStringLiteral("customSize"), form, toggleCustomSize)}};
        });
}

Value getCustomTween(const Args& args, OvJsonWidgetRegistry&) {
    const Value& end = argument(args, 0, QStringLiteral("getCustomTween"));
    // None is let through and becomes the end as it stands; any other value must be a decimal.
    if (!end.isNull() && !end.asDecimal()) {
        throw EvaluationError(QStringLiteral("getCustomTween: the end must be a real"));
    }
    return ValueMap{{QStringLiteral("begin"), 0.0}, {QStringLiteral("end"), end}};
}

Value setWidgetByKey(const Args& args, OvJsonWidgetRegistry& registry) {
    const Value target = argument(args, 0, QStringLiteral("setWidgetByKey"));
    const Value source = argument(args, 1, QStringLiteral("setWidgetByKey"));
    return callback(QStringLiteral("setWidgetByKey"), weakly(registry),
                    [target, source](OvJsonWidgetRegistry& form) {
                        // The keys were fixed when the expression was evaluated, but the source is
                        // read now, so the target gets the value current at this run.
                        form.setValue(target.toText(), form.getValue(source.toText()));
                    });
}

Value simplePrintMessage(const Args& args, OvJsonWidgetRegistry&) {
    // Copied for the later run; a call without an argument list prints the bare message. No
    // registry is involved, so the callable still prints after the form has gone.
    const ValueList values = args.value_or(ValueList());
    return CallableValue::wrap(QStringLiteral("simplePrintMessage"),
                               [values](const ValueList&) -> Value {
                                   QString line = QStringLiteral("This is a simple print message");
                                   for (const Value& value : values) {
                                       line += QLatin1Char(' ') + value.toText();
                                   }
                                   EngineConsole::print(line);
                                   return {};
                               });
}

Value negateBool(const Args& args, OvJsonWidgetRegistry& registry) {
    const Value key = argument(args, 0, QStringLiteral("negateBool"));
    return callback(QStringLiteral("negateBool"), weakly(registry),
                    [key](OvJsonWidgetRegistry& form) {
                        const Value stored = form.getValue(key.toText());
                        const bool* flag = stored.asBool();
                        // Anything but a stored true counts as false, so an entry that is not a
                        // boolean becomes true on the first run and false on the second.
                        form.setValue(key.toText(), !(flag && *flag));
                    });
}

// Three entries of a popup menu, for the widget side to show.
Value buildPopupMenu(const Args&, OvJsonWidgetRegistry&) {
    return CallableValue::wrap(QStringLiteral("buildPopupMenu"), [](const ValueList&) -> Value {
        ValueList entries;
        for (const char* label : {"First", "Second", "Third"}) {
            entries.push_back(ValueMap{{QStringLiteral("label"), label},
                                       {QStringLiteral("value"), label},
                                       {QStringLiteral("height"), 48}});
        }
        return entries;
    });
}

Value showDialog(const Args& args, OvJsonWidgetRegistry& registry) {
    // Exactly four arguments are required, though only the first two are used here; any other
    // count gives a callable that does nothing, not an error.
    if (!args || args->size() != 4) {
        return noop(args, registry);
    }
    const Value contextKey = (*args)[0];
    const Value dialogKey = (*args)[1];
    return callback(QStringLiteral("show_dialog"), weakly(registry),
                    [contextKey, dialogKey](OvJsonWidgetRegistry& form) {
                        const std::shared_ptr<IFunctionHost> host = hostUnder(form, contextKey);
                        if (!host) {
                            warn(QStringLiteral("show_dialog: no view context under '%1'")
                                     .arg(contextKey.toText()));
                            return;
                        }
                        // The dialog definition is read when the callback runs, so an
                        // EvaluationError about it arises only then. It ends as a warning and does
                        // not reach whoever invoked the callback.
                        try {
                            host->showAlertDialog(
                                DialogData::fromValue(form.getValue(dialogKey.toText())), form);
                        } catch (const EvaluationError& failure) {
                            warn(QString::fromUtf8(failure.what()));
                        }
                    });
}

}  // namespace

// The keys are the spellings expressions must use; show_dialog is the one that differs from its
// C++ function. An entry already under one of these keys is replaced.
void NamedFunctions::addNamedFunctions(FunctionTable& table) {
    table.insert(QStringLiteral("getImageAsset"), getImageAsset);
    table.insert(QStringLiteral("getImageId"), getImageId);
    table.insert(QStringLiteral("noop"), noop);
    table.insert(QStringLiteral("validateForm"), validateForm);
    table.insert(QStringLiteral("printForm"), printForm);
    table.insert(QStringLiteral("updateCustomTextStyle"), updateCustomTextStyle);
    table.insert(QStringLiteral("getCustomTweenBuilder"), getCustomTweenBuilder);
    table.insert(QStringLiteral("getCustomTween"), getCustomTween);
    table.insert(QStringLiteral("setWidgetByKey"), setWidgetByKey);
    table.insert(QStringLiteral("simplePrintMessage"), simplePrintMessage);
    table.insert(QStringLiteral("negateBool"), negateBool);
    table.insert(QStringLiteral("buildPopupMenu"), buildPopupMenu);
    table.insert(QStringLiteral("show_dialog"), showDialog);
}

}  // namespace quillmere
