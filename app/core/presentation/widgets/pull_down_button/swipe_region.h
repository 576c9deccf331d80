#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

#include "swipe_state.h"

class QMouseEvent;
class QWidget;

namespace tarnwell {

// Continuous swipe selection over a view and everything in it: once a pressed pointer has moved
// past the slop, every move announces its global position and the release announces the end.
// The release of a swipe reaches no view, so it never counts as a tap.
class SwipeRegion : public QObject {
    Q_OBJECT
public:
    explicit SwipeRegion(QWidget* region);
    ~SwipeRegion() override;

    const SwipeState& state() const { return state_; }
    bool swiping() const { return swiping_; }
    // The region of the view or of its nearest ancestor that has one, or null.
    static SwipeRegion* maybeOf(const QWidget* view);

signals:
    // A pressed pointer moved past the slop: taps under way are cancelled.
    void started();
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool covers(QObject* watched) const;
    bool handleMove(QMouseEvent* event);
    void setState(SwipeState state);

    QPointer<QWidget> region_;
    SwipeState state_ = SwipeInitState{};
    bool tracking_ = false;
    bool swiping_ = false;
    QPointF pressedAt_;
};

}  // namespace tarnwell
