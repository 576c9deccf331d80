#pragma once

#include <QPointer>

class QBoxLayout;

namespace quillmere {

class ActionBar;

// The top bar of a screen that builds its bar anew whenever what it shows changes: a new bar
// takes the old one's place at the top of the column, and the old one goes later, as it may be
// running the tap that led to the change.
class ActionBarSlot {
public:
    explicit ActionBarSlot(QBoxLayout* column) : column_(column) {}

    void show(ActionBar* bar);
    ActionBar* bar() const { return bar_; }

private:
    QBoxLayout* column_;
    QPointer<ActionBar> bar_;
};

}  // namespace quillmere
