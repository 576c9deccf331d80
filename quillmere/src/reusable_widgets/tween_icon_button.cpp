/*
 * Builds a flat tool button from the description a script callable returns. The constructor calls
 * the builder once and keeps its onPressed value; each click then goes through press, which calls
 * that value.
 */
#include "quillmere/src/reusable_widgets/tween_icon_button.h"

#include <QHBoxLayout>

#include "quillmere/src/functions/callable_value.h"
#include "quillmere/src/functions/engine_console.h"

namespace quillmere {

namespace {

// The padding of an icon button around its icon.
constexpr int kTweenPadding = 8;

Value describe(const Value& builder, double iconSize) {
    // A builder that is not callable gives a null Value, which has no map, so the constructor
    // keeps its defaults.
    const auto* callable = builder.as<CallableValue>();
    // The engine only reads the size; the view context and child stay on this side.
    return callable ? callable->call({Value(), iconSize, Value()}) : Value();
}

}  // namespace

TweenIconButton::TweenIconButton(const Value& builder, double iconSize, QWidget* icon,
                                 QWidget* parent)
    : QToolButton(parent), iconSize_(iconSize) {
    const Value description = describe(builder, iconSize);
    if (const ValueMap* map = description.asMap()) {
        onPressed_ = map->value(QStringLiteral("onPressed"));
        // A decimal iconSize in the description wins over the constructor argument; otherwise the
        // argument stands.
        if (const double* size = map->value(QStringLiteral("iconSize")).asDecimal()) {
            iconSize_ = *size;
        }
    }
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(kTweenPadding, kTweenPadding, kTweenPadding, kTweenPadding);
    if (icon) {
        icon->setParent(this);
        icon->setFixedSize(qRound(iconSize_), qRound(iconSize_));
        // Without this the icon would take the clicks that fall on it and the button would miss
        // them.
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(icon);
    }
    connect(this, &QToolButton::clicked, this, &TweenIconButton::press);
}

QSize TweenIconButton::sizeHint() const {
    // Padding counts on both sides: an icon size of 24 gives 24 + 2 * 8 = 40.
    const int side = qRound(iconSize_) + 2 * kTweenPadding;
    return {side, side};
}

void TweenIconButton::press() {
    // Qt does not support exceptions thrown out of a slot, so a failing callback ends as a console
    // warning here.
    try {
        if (const auto* callable = onPressed_.as<CallableValue>()) {
            callable->call();
        }
    } catch (const std::exception& error) {
        EngineConsole::print(QStringLiteral("Warning: ") + QString::fromUtf8(error.what()));
    }
}

}  // namespace quillmere
