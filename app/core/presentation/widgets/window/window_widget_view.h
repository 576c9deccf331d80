#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "i_window_container.h"

namespace tarnwell {

class DraggableContainer;
class RootContainer;
class WindowCubit;
class WindowState;
class WindowWidget;

// The view of a window host: it looks at the window state provided above it at every emission
// and shows the frame for its host's page, or nothing. A frame that shows the same page again
// is kept, with its focus and scroll position. The view lets clicks through wherever it shows
// no frame, so it can lie over a map. A page it stops showing, or shows when it goes or the
// application pauses, is saved as the drawer's is.
class WindowWidgetView : public QWidget {
    Q_OBJECT
public:
    explicit WindowWidgetView(std::shared_ptr<WindowWidget> host, QWidget* parent = nullptr);
    ~WindowWidgetView() override;

    const std::shared_ptr<WindowWidget>& host() const { return host_; }
    // The frame shown, nothing when the view shows nothing.
    IWindowContainer* frame() const { return frame_; }
    DraggableContainer& autoSave() const { return *autoSave_; }

    // Whether a host holding this page (or none) shows it in this state.
    static bool showsPage(const WindowState& state, const RootContainer* page);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void bind();
    void refresh();
    void showFrameFor(const std::shared_ptr<RootContainer>& page);
    void dropFrame();
    void placeFrame();

    std::shared_ptr<WindowWidget> host_;
    std::shared_ptr<WindowCubit> cubit_;
    DraggableContainer* autoSave_;
    QPointer<IWindowContainer> frame_;
};

}  // namespace tarnwell
