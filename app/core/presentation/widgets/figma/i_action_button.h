#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <optional>

#include "action_button_look.h"

class QBoxLayout;

namespace tarnwell {

// One place in the row of a page's action buttons: the button and the gap on its right.
struct ActionButtonCell {
    QWidget* button = nullptr;
    int trailingGap = 0;

    bool operator==(const ActionButtonCell&) const = default;
};

// The base of the action buttons under a page's header; the actions themselves belong to the
// features. A button is immutable: its fields are set by the page that makes it.
class IActionButton : public QWidget {
    Q_OBJECT
public:
    static constexpr int kGap = 8;
    static constexpr int kTabletPortraitGap = 16;
    static inline const QString kCloneWidgetKey = QStringLiteral("clone-widget-key");

    // None on the buttons pages make, "clone-widget-key" on every copy.
    const std::optional<QString>& viewKey() const { return viewKey_; }
    // A new, unparented button of the same kind and fields under the copy key: integers and
    // flags by value, every other field the same object as the source's. A copy has no state
    // of the view it was made from.
    virtual IActionButton* clone() const = 0;
    // The face of the button; nothing for a button drawn another way.
    ActionButtonLook* look() const { return look_; }

    // One cell per button, in order; every one but the last has a gap of 16 on its right on a
    // tablet in portrait, 8 otherwise. Laid out in one row, the buttons share the width equally.
    static QList<ActionButtonCell> expandActionButtonList(const QList<QWidget*>& buttons,
                                                          const QWidget* context);
    // A white band, named "actionButtonSection", holding the cells of the buttons in one row;
    // nothing when there are none. The band borrows the buttons.
    static QWidget* buildActionButtonSection(const QList<QWidget*>& buttons, QWidget* parent);

protected:
    explicit IActionButton(std::optional<QString> viewKey = std::nullopt,
                           QWidget* parent = nullptr);

    // Makes a look the whole content of the button, in place of the one shown before; the
    // button takes it.
    ActionButtonLook* showLook(ActionButtonLook* look);

private:
    std::optional<QString> viewKey_;
    ActionButtonLook* look_ = nullptr;
};

}  // namespace tarnwell
