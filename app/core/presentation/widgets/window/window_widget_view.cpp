/*
 * Shows, keeps or removes a window frame as the window state changes. Binding finds the cubit and
 * subscribes to it; each emission then runs a refresh, which weighs the state against the host's
 * page. Mouse transparency and the mask change together with the frame, so the view takes clicks
 * only where a frame is.
 */
#include "window_widget_view.h"

#include <QEvent>

#include "core/presentation/widgets/drawer_widget/draggable_container.h"
#include "core/presentation/widgets/root_container/root_container.h"
#include "split_window_container.h"
#include "window_container.h"
#include "window_cubit.h"
#include "window_widget.h"

namespace tarnwell {

WindowWidgetView::WindowWidgetView(std::shared_ptr<WindowWidget> host, QWidget* parent)
    : QWidget(parent), host_(std::move(host)), autoSave_(new DraggableContainer(this)) {
    setObjectName(host_->viewKey().value_or(QStringLiteral("windowWidget")));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Succeeds here only when the parent already lies below a provider.
    bind();
}

WindowWidgetView::~WindowWidgetView() = default;

bool WindowWidgetView::showsPage(const WindowState& state, const RootContainer* page) {
    if (page == nullptr) {
        return false;
    }
    switch (state.kind()) {
        case WindowState::Kind::opened:
            return true;
        case WindowState::Kind::closeTarget:
            // The dereference holds because WindowCloseTargetState, which sets this kind, always
            // passes a type.
            return !(RootContainerType::of(*page) == *state.targetType());
        case WindowState::Kind::initial:
        case WindowState::Kind::closeAll:
            return false;
    }
    return false;
}

void WindowWidgetView::showEvent(QShowEvent* event) {
    // A view made before it was placed below the provider finds the window state now.
    bind();
    QWidget::showEvent(event);
}

void WindowWidgetView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeFrame();
}

bool WindowWidgetView::event(QEvent* event) {
    // The frame has no layout above it: its content asks this view to place it again.
    if (event->type() == QEvent::LayoutRequest) {
        placeFrame();
    }
    return QWidget::event(event);
}

void WindowWidgetView::bind() {
    // Binding is tried at every show; stopping here keeps a single connection, so one emission
    // gives one refresh.
    if (cubit_) {
        return;
    }
    cubit_ = WindowCubit::find(this);
    if (!cubit_) {
        return;
    }
    connect(cubit_.get(), &StateHolderBase::stateChanged, this, &WindowWidgetView::refresh);
    // States emitted before the connection was made are not signalled again, so the current one is
    // read at once.
    refresh();
}

void WindowWidgetView::refresh() {
    const std::shared_ptr<RootContainer> page = host_->rootContainer();
    if (showsPage(cubit_->state(), page.get())) {
        autoSave_->hooksAutoSaveBuild(page);
        showFrameFor(page);
    } else {
        autoSave_->hooksAutoSaveBuild(nullptr);
        dropFrame();
    }
}

void WindowWidgetView::showFrameFor(const std::shared_ptr<RootContainer>& page) {
    // Compares page objects, not types: another page of the same type gets a new frame.
    if (frame_ && frame_->rootContainer() == page) {
        return;
    }
    dropFrame();
    if (host_->windowWidgetType() == WindowWidgetType::splitWindow) {
        frame_ = new SplitWindowContainer(page, this);
    } else {
        frame_ = new WindowContainer(page, this);
    }
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    placeFrame();
    frame_->show();
}

void WindowWidgetView::dropFrame() {
    if (!frame_) {
        return;
    }
    // Later, not now: the emission may come from a button inside the frame.
    frame_->hide();
    frame_->deleteLater();
    // Cleared by hand, as the QPointer turns null only at the later deletion and a refresh before
    // that would take the hidden frame for a live one.
    frame_ = nullptr;
    clearMask();
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void WindowWidgetView::placeFrame() {
    if (!frame_) {
        return;
    }
    const QRect placement = frame_->placementIn(size());
    frame_->setGeometry(placement);
    // Clicks beside the frame and its shadow reach the views beneath.
    const int shadow = IWindowContainer::kShadowBlurRadius;
    // A frame at 24, 24 of 393 by 300 gives a mask at 4, 4 of 433 by 340.
    setMask(QRegion(placement.adjusted(-shadow, -shadow, shadow, shadow)));
}

}  // namespace tarnwell
