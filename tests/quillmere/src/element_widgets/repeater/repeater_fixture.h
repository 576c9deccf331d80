#pragma once

#include <QPushButton>
#include <QTest>

#include "quillmere/src/constants/engine_keys.h"
#include "quillmere/src/custom_widgets/controlled_line_edit.h"
#include "quillmere/src/element_widgets/repeater/repeater_add_button.h"
#include "quillmere/src/element_widgets/repeater/repeater_widget.h"
#include "quillmere/src/element_widgets/repeater_layout_group/remove_repeat_dialog.h"
#include "quillmere/src/element_widgets/repeater_layout_group/repeater_layout_group_widget.h"
#include "quillmere/src/registry/repeater_state.h"
#include "quillmere/src/reusable_widgets/expansion_motion.h"
#include "support/form_fixture.h"

namespace quillmere::testing {

// The template of each instance: a titled group of one text question "q".
inline const QString kRoomTemplate =
    QStringLiteral(R"({"type": "repeater_layout_group", "args": {"title": "Room", "children": [)"
                   R"({"type": "input_question", "id": "q", "args": {}}]}})");

// A form holding the repeater "rep" with the given args (without braces) and template.
inline QString repeaterForm(const QString& args, const QString& child = kRoomTemplate) {
    const QString comma = args.isEmpty() ? QString() : QStringLiteral(", ");
    return QStringLiteral(R"({"type": "dynamic_form", "id": "f", "args": {"children": [)"
                          R"({"type": "repeater", "id": "rep", "args": {%1%2"child": %3}}]}})")
        .arg(args, comma, child);
}

// A form with repeaters, driven as a user drives it: clicks on the add and remove buttons and
// the dialog's text buttons.
class RepeaterFixture : public FormFixture {
protected:
    RepeaterWidget* repeater(const QString& fullId = QStringLiteral("rep")) const {
        return window->findChild<RepeaterWidget*>(fullId);
    }
    RepeaterLayoutGroupWidget* instance(const QString& fullId) const {
        return window->findChild<RepeaterLayoutGroupWidget*>(fullId);
    }
    // The full ids of the instance views shown, in order.
    QStringList shownInstances(const QString& fullId = QStringLiteral("rep")) const {
        QStringList shown;
        for (DynamicWidget* view : repeater(fullId)->instanceViews()) {
            if (view->isVisibleTo(window.get())) {
                shown.append(view->fullId());
            }
        }
        return shown;
    }
    // The instance numbers the model holds, in its order.
    std::vector<qint64> modelled(const QString& fullId = QStringLiteral("rep")) const {
        return repeater(fullId)->repeaterState().indexes();
    }
    bool showsAddButton(const QString& fullId = QStringLiteral("rep")) const {
        return repeater(fullId)->addButton() != nullptr;
    }
    void add(const QString& fullId = QStringLiteral("rep")) {
        QTest::mouseClick(repeater(fullId)->addButton(), Qt::LeftButton);
        settle();
    }
    RemoveRepeatDialog* openRemoveDialog(const QString& instanceId) {
        QTest::mouseClick(instance(instanceId)->removeButton(), Qt::LeftButton);
        settle();
        return window->findChild<RemoveRepeatDialog*>();
    }
    void remove(const QString& instanceId) {
        RemoveRepeatDialog* dialog = openRemoveDialog(instanceId);
        ASSERT_NE(dialog, nullptr);
        QTest::mouseClick(dialog->removeButton(), Qt::LeftButton);
        settle();
        // The dialog deletes itself once the event loop has run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void tapHeader(RepeaterLayoutGroupWidget* shown) {
        CustomExpansionTile* tile = shown->instanceTile();
        QTest::mouseClick(tile->header(), Qt::LeftButton);
        tile->motion()->animation()->setCurrentTime(tile->isExpanded() ? 200 : 0);
        settle();
    }
    // The answers as the application keeps them: encoded, then decoded for the next opening.
    ValueMap saved() const {
        return Serialiser::deSerializeData(Serialiser::serialize(engine->getData()));
    }
    void complete(bool completed = true) {
        engine->registry()->setValue(EngineKeys::formCompleted, completed);
        settle();
    }
};

}  // namespace quillmere::testing
