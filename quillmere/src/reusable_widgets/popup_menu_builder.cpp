/*
 * Calls a builder value and turns the list of maps it returns into the actions of a new QMenu,
 * which belongs to the parent or, without one, to the caller.
 */
#include "quillmere/src/reusable_widgets/popup_menu_builder.h"

#include "quillmere/src/functions/callable_value.h"

namespace quillmere {

namespace {

constexpr int kDefaultEntryHeight = 48;

int entryHeight(const ValueMap& entry) {
    const Value height = entry.value(QStringLiteral("height"));
    if (const qint64* whole = height.asInteger()) {
        return static_cast<int>(*whole);
    }
    // A decimal height is rounded, so 47.6 gives 48; a missing height or one of another type falls
    // back to the default.
    if (const double* real = height.asDecimal()) {
        return qRound(*real);
    }
    return kDefaultEntryHeight;
}

}  // namespace

QMenu* PopupMenuBuilder::build(const Value& builder, QWidget* parent) {
    auto* menu = new QMenu(parent);
    const auto* callable = builder.as<CallableValue>();
    const Value entries = callable ? callable->call({Value()}) : Value();
    const ValueList* list = entries.asList();
    int height = kDefaultEntryHeight;
    // Without a callable or a list an empty list stands in, so the menu is still made and styled.
    for (const Value& entry : list ? *list : ValueList()) {
        const ValueMap* map = entry.asMap();
        if (!map) {
            continue;
        }
        QAction* action = menu->addAction(map->value(QStringLiteral("label")).toText());
        action->setData(map->value(QStringLiteral("value")).toText());
        height = entryHeight(*map);
    }
    menu->setStyleSheet(
        QStringLiteral("QMenu::item { min-height: %1px; padding: 0 16px; }").arg(height));
    return menu;
}

}  // namespace quillmere
