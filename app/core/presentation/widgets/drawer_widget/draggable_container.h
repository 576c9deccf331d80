#pragma once

#include <QCoroTask>
#include <QObject>
#include <memory>

#include "core/presentation/lifecycle/app_lifecycle_state.h"

namespace tarnwell {

class AppLifecycleObserver;
class RootContainer;

// The automatic saving of the page a drawer or a window frame shows: the page is saved once
// when it stops being shown (another page, nothing, or this object going away) and every time
// the application becomes paused. It lives with the view that shows pages, not with the content
// rebuilt at each drawer move, so that moving the drawer saves nothing. Saves run without the
// view waiting; a save that throws is logged. Ending the application (AppEnding, or the event
// loop's end) counts as pausing it: the shown page is saved, and the application waits for that
// save, up to kQuitSaveTimeoutMs. After the end nothing more is saved: the services are gone.
class DraggableContainer : public QObject {
    Q_OBJECT
public:
    static constexpr int kQuitSaveTimeoutMs = 10000;

    explicit DraggableContainer(QObject* parent = nullptr);
    // Saves the page shown last.
    ~DraggableContainer() override;

    // The page shown now; nothing when nothing is shown.
    const std::shared_ptr<RootContainer>& rootContainer() const { return rootContainer_; }
    // Called at every build with the page it shows (none: shows nothing).
    void hooksAutoSaveBuild(std::shared_ptr<RootContainer> shown);

    // The lifecycle state last heard, resumed at first.
    AppLifecycleState lifecycleState() const;
    // Hears the application's lifecycle changes for this container.
    AppLifecycleObserver& lifecycleObserver() const { return *observer_; }

private:
    void saveBeforeQuit();
    static void saveDetached(std::shared_ptr<RootContainer> page);
    [[nodiscard]] static QCoro::Task<void> saveLogged(std::shared_ptr<RootContainer> page);

    void saveUnlessEnded(std::shared_ptr<RootContainer> page) const;

    AppLifecycleObserver* observer_;
    std::shared_ptr<RootContainer> rootContainer_;
    bool ended_ = false;
};

}  // namespace tarnwell
