#pragma once

#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "drawer_container.h"
#include "drawer_state.h"

class QPropertyAnimation;
class QMouseEvent;

namespace tarnwell {

class DraggableContainer;
class DrawerBloc;
class DrawerWidget;

// The view of a drawer host: a sheet anchored to the bottom of the screen it is a child of, as
// tall as `sizeFraction` of the screen's height. It follows the application's DrawerBloc and
// builds for every new state but the reset state: a new DrawerContainer of the host's page, and
// a 150 ms linear movement to the state's size. Dragging the header, or the content below full
// height, resizes the sheet; at full height the content scrolls, and a downward drag with the
// content at its top shrinks the sheet again. A released drag snaps to the nearest of the
// minimum, 0.4 and 1.0, and the size reached decides the event. It saves the page it stops
// showing and, when the application is paused, the page it shows.
class DrawerWidgetView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double sizeFraction READ sizeFraction WRITE setSizeFraction)
public:
    static constexpr int kAnimationMs = 150;
    static constexpr int kShadowBlurRadius = 20;

    explicit DrawerWidgetView(std::shared_ptr<DrawerWidget> host, QWidget* screen);
    ~DrawerWidgetView() override;

    const std::shared_ptr<DrawerWidget>& host() const { return host_; }
    double sizeFraction() const { return sizeFraction_; }
    void setSizeFraction(double fraction);
    // The sheet's smallest size in the state shown: 0 while opening or closing, else 0.1.
    double minimumSize() const { return minimumSize_; }
    // The content shown; nothing when no page or no sheet is shown.
    DrawerContainer* container() const { return container_; }
    DraggableContainer& autoSave() const { return *autoSave_; }
    bool isAnimating() const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Movement { toState, snap, close };
    struct Drag {
        bool pressed = false;
        bool resizing = false;
        bool scrolling = false;
        bool fromContent = false;
        QPointF start;
        double startFraction = 0;
        int startScroll = 0;
    };

    void bind();
    void refresh();
    void buildSheet(const DrawerState& state);
    void showContent(const DrawerState& state);
    void dropContent();
    void animateTo(double target, Movement movement);
    void stopMovement();
    void movementFinished();
    void startCloseAfterFrame();
    void placeOnScreen();
    void placeContent();
    void updateShadow(bool expanded);

    bool pressAt(QMouseEvent* event, bool fromContent);
    bool moveTo(QMouseEvent* event);
    bool release();
    void beginResize(const QPointF& at);
    void snap();
    void settle();

    std::shared_ptr<DrawerWidget> host_;
    std::shared_ptr<DrawerBloc> bloc_;
    DraggableContainer* autoSave_;
    QPropertyAnimation* animation_;
    QPointer<DrawerContainer> container_;
    Movement movement_ = Movement::toState;
    double sizeFraction_ = 0;
    double minimumSize_ = 0;
    bool attached_ = false;
    // Counts the movements; a close that waits for the next frame runs only if none came since.
    int movements_ = 0;
    Drag drag_;
};

}  // namespace tarnwell
