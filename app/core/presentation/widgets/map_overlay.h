#pragma once

#include <QWidget>

namespace tarnwell {

// A view laid over its parent, a map, that places itself again whenever the parent changes
// size; it covers only its own part, so the map keeps the pointer everywhere else.
class MapOverlay : public QWidget {
    Q_OBJECT

protected:
    explicit MapOverlay(QWidget* parent);

    // Sets the geometry for the parent's current size.
    virtual void place() = 0;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tarnwell
