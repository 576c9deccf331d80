#pragma once

#include <QPointer>
#include <QWidget>

namespace tarnwell {

// One page at a time filling a host view: showing the next page takes the one before it out of
// the layout and frees it once the current event has been handled (its handler may be running).
// The host keeps the switcher as a member; the pages become the host's children.
class PageSwitcher {
public:
    // Gives the host a margin-free layout of its own.
    explicit PageSwitcher(QWidget* host);

    // Shows the page in place of the current one and returns it.
    QWidget* show(QWidget* page);
    QWidget* current() const { return current_; }

private:
    QWidget* host_;
    QPointer<QWidget> current_;
};

}  // namespace tarnwell
