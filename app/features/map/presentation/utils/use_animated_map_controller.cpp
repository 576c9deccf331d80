/*
 * Keeps one animated map controller per view by hanging a named child object on the view. A call
 * looks for that child and makes it only when none is found; Qt deletes it with its parent, so
 * callers get a plain pointer they do not own.
 */
#include "use_animated_map_controller.h"

#include <QObject>
#include <QWidget>

#include "mapview/animated_map_controller.h"

namespace tarnwell {

namespace {

// The per-view slot: a child of the view, so it goes with it and takes the controller along.
class AnimatedMapControllerSlot final : public QObject {
public:
    AnimatedMapControllerSlot(QWidget* view, std::unique_ptr<mapview::IFrameClock> clock)
        : QObject(view),
          controller_(std::make_unique<mapview::AnimatedMapController>(nullptr, std::move(clock))) {
        setObjectName(QString::fromLatin1(kName));
    }
    ~AnimatedMapControllerSlot() override { controller_->dispose(); }

    static constexpr const char* kName = "animatedMapControllerSlot";

    mapview::AnimatedMapController* controller() const { return controller_.get(); }

private:
    std::unique_ptr<mapview::AnimatedMapController> controller_;
};

}  // namespace

mapview::AnimatedMapController* useAnimatedMapController(
    QWidget* view, std::unique_ptr<mapview::IFrameClock> clock) {
    if (view == nullptr) {
        return nullptr;
    }
    // Only direct children count, or the slot of a nested view could be taken for this view's own.
    // The class has no Q_OBJECT, hence dynamic_cast and not qobject_cast.
    auto* slot = dynamic_cast<AnimatedMapControllerSlot*>(view->findChild<QObject*>(
        QString::fromLatin1(AnimatedMapControllerSlot::kName), Qt::FindDirectChildrenOnly));
    if (slot == nullptr) {
        // The clock is moved only here; on later calls it is destroyed with the parameter.
        slot = new AnimatedMapControllerSlot(view, std::move(clock));
    }
    return slot->controller();
}

}  // namespace tarnwell
