/*
 * Keeps one process-wide QPointer to the scaffold, which turns null by itself when the widget is
 * destroyed.
 */
#include "home_scaffold_key.h"

#include <QPointer>
#include <QWidget>

namespace tarnwell {

namespace {

QPointer<QWidget> homeScaffold;

}  // namespace

QWidget* HomeScaffoldKey::current() {
    return homeScaffold;
}

void HomeScaffoldKey::set(QWidget* scaffold) {
    homeScaffold = scaffold;
}

}  // namespace tarnwell
