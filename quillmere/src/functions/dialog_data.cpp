/*
 * Checks a dialog's map and copies it into DialogData and its ActionData entries. The reading is
 * all or nothing: the first part of the wrong shape throws EvaluationError and no dialog results.
 * The toJson() methods go the other way without further checks.
 */
#include "quillmere/src/functions/dialog_data.h"

#include "quillmere/src/arg_processors/language/evaluation_error.h"
#include "quillmere/src/functions/callable_value.h"
#include "quillmere/src/functions/function_value.h"

namespace quillmere {

namespace {

// The reference points into map, so it is valid only while that map lives unchanged; a missing key
// and a value of another kind fail alike.
const ValueMap& mapEntry(const ValueMap& map, const QString& key) {
    const Value* entry = map.find(key);
    if (!entry || !entry->asMap()) {
        throw EvaluationError(QStringLiteral("show_dialog: \"%1\" must be a map").arg(key));
    }
    return *entry->asMap();
}

}  // namespace

ActionData ActionData::fromMap(const ValueMap& map) {
    const Value onPressed = map.value(QStringLiteral("onPressed"));
    if (!onPressed.as<CallableValue>()) {
        throw EvaluationError(QStringLiteral("show_dialog: \"onPressed\" must be a callback"));
    }
    return {mapEntry(map, QStringLiteral("title")), onPressed};
}

ValueMap ActionData::toJson() const {
    // onPressed goes in as the callable itself, so fromMap() accepts the result.
    return {{QStringLiteral("title"), title}, {QStringLiteral("onPressed"), onPressed}};
}

DialogData DialogData::fromValue(const Value& value) {
    const ValueMap* map = value.asMap();
    if (!map) {
        throw EvaluationError(QStringLiteral("show_dialog: the dialog must be a map"));
    }
    const Value* listed = map->find(QStringLiteral("actions"));
    const ValueList* actions = listed ? listed->asList() : nullptr;
    // A missing key ends up here too, while an empty list passes and gives a dialog without
    // buttons.
    if (!actions) {
        throw EvaluationError(QStringLiteral("show_dialog: \"actions\" must be a list"));
    }
    DialogData dialog{
        mapEntry(*map, QStringLiteral("title")), mapEntry(*map, QStringLiteral("content")), {}};
    for (const Value& action : *actions) {
        if (!action.asMap()) {
            throw EvaluationError(QStringLiteral("show_dialog: an action must be a map"));
        }
        dialog.actions.push_back(ActionData::fromMap(*action.asMap()));
    }
    return dialog;
}

ValueMap DialogData::toJson() const {
    return {{QStringLiteral("title"), title}, {QStringLiteral("content"), content}};
}

}  // namespace quillmere
