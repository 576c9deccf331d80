#pragma once

#include <QWidget>

namespace tarnwell {

// Holds the place of a screen that a later part of the application builds: its title, and the
// app menu bar at the bottom for a home tab.
class PlaceholderScreen : public QWidget {
    Q_OBJECT
public:
    explicit PlaceholderScreen(const QString& title, QWidget* bottomBar = nullptr,
                               QWidget* parent = nullptr);

    QString title() const { return title_; }

private:
    QString title_;
};

}  // namespace tarnwell
