#pragma once

#include <QList>
#include <QWidget>

class QBoxLayout;

namespace tarnwell {

// One place in the row of a page's action buttons: the button and the gap on its right.
struct ActionButtonCell {
    QWidget* button = nullptr;
    int trailingGap = 0;

    bool operator==(const ActionButtonCell&) const = default;
};

// The base of the action buttons under a page's header; the actions themselves belong to the
// features.
class IActionButton : public QWidget {
    Q_OBJECT
public:
    static constexpr int kGap = 8;
    static constexpr int kTabletPortraitGap = 16;

    // One cell per button, in order; every one but the last has a gap of 16 on its right on a
    // tablet in portrait, 8 otherwise. Laid out in one row, the buttons share the width equally.
    static QList<ActionButtonCell> expandActionButtonList(const QList<QWidget*>& buttons,
                                                          const QWidget* context);
    // A white band, named "actionButtonSection", holding the cells of the buttons in one row;
    // nothing when there are none. The band borrows the buttons.
    static QWidget* buildActionButtonSection(const QList<QWidget*>& buttons, QWidget* parent);

protected:
    explicit IActionButton(QWidget* parent = nullptr) : QWidget(parent) {}
};

}  // namespace tarnwell
