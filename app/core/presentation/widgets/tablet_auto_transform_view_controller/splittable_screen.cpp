/*
 * Shows up to three panels side by side and moves them as the shared split-screen state changes. A
 * state change first puts the hosts' views into the panels, then slides the panels from their
 * present geometry to the one SplitScreenLayout gives; a resize places them directly unless a
 * slide is running. In tablet portrait panel one fills the view, the other two are hidden and no
 * slide runs. The slide reads from_ and to_ on each tick, so both must be set before it starts.
 */
#include "splittable_screen.h"

#include <QEasingCurve>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include "core/presentation/device/device_manager.h"
#include "core/presentation/widgets/window/window_widget.h"
#include "core/presentation/widgets/window/window_widget_view.h"
#include "cubit/split_screen_cubit.h"
#include "split_screen_layout.h"

namespace tarnwell {

namespace {

// The ease-in-out curve: cubic Bézier (0.42, 0) (0.58, 1).
QEasingCurve easeInOut() {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    // The last point is the segment's end; a spline for easing has to finish at (1, 1).
    curve.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
    return curve;
}

QRect rectOf(const PanelPlacement& placement, int height) {
    return QRect(qRound(placement.left), 0, qRound(placement.width), height);
}

// Mixes left, top, width and height separately: a left edge going from 600 to 0 is at 450 when
// progress is 0.25.
QRect between(const QRect& from, const QRect& to, double progress) {
    auto mix = [progress](int a, int b) {
        return qRound(a + (b - a) * progress);
    };
    const int left = mix(from.left(), to.left());
    const int top = mix(from.top(), to.top());
    return QRect(left, top, mix(from.width(), to.width()), mix(from.height(), to.height()));
}

}  // namespace

SplittableScreen::SplittableScreen(QWidget* panelOneContent, QWidget* parent)
    : QWidget(parent), panelOneContent_(panelOneContent), slide_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("splittableScreen"));
    const std::array<QString, 3> names = {QStringLiteral("panelOne"), QStringLiteral("panelTwo"),
                                          QStringLiteral("panelThree")};
    // Made in this order, panel two lies over panel one and panel three over both.
    for (std::size_t index = 0; index < panels_.size(); ++index) {
        panels_[index] = new QWidget(this);
        panels_[index]->setObjectName(names[index]);
        layouts_[index] = new QVBoxLayout(panels_[index]);
        layouts_[index]->setContentsMargins(0, 0, 0, 0);
    }
    // The layout makes the content a child of panel one, which then owns it.
    layouts_[0]->addWidget(panelOneContent_);

    slide_->setObjectName(QStringLiteral("splitScreenSlide"));
    // The animated value is bare progress from 0 to 1, so one clock moves all three panels in
    // step.
    slide_->setStartValue(0.0);
    slide_->setEndValue(1.0);
    slide_->setDuration(kSlideMs);
    slide_->setEasingCurve(easeInOut());
    connect(slide_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { applySlide(value.toDouble()); });
    // Comes last because it fills and arranges the panels, which needs the layouts and the slide.
    bind();
}

void SplittableScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange();
}

void SplittableScreen::bind() {
    // The holder is one for the process: the locator's when no provider is above yet.
    cubit_ = SplitScreenCubit::of(this);
    connect(cubit_.get(), &StateHolderBase::stateChanged, this, &SplittableScreen::onStateChanged);
    fillPanels();
    arrange();
}

void SplittableScreen::onStateChanged() {
    // Done in portrait too, so the hidden panels already hold the right views when the screen
    // turns to landscape.
    fillPanels();
    if (DeviceManager::isTabletPortrait(this)) {
        arrangePortrait();
        return;
    }
    startSlide();
}

void SplittableScreen::fillPanels() {
    const SplitScreenState& state = cubit_->state();
    std::shared_ptr<IDetailsWidget> panelTwo;
    std::shared_ptr<IDetailsWidget> panelThree;
    QMargins panelTwoMargins(0, 0, kMargin, 0);
    switch (state.kind()) {
        case SplitScreenState::Kind::panelOnePanelTwo:
            panelTwo = state.panelTwoWidget();
            break;
        case SplitScreenState::Kind::panelTwoPanelThree:
            panelTwo = state.panelTwoWidget();
            panelThree = state.panelThreeWidget();
            // Panel two is now leftmost and needs its own left gap; beside panel one, that panel's
            // right margin provides it.
            panelTwoMargins.setLeft(kMargin);
            break;
        case SplitScreenState::Kind::initial:
        case SplitScreenState::Kind::panelOneFullScreen:
            break;
    }
    fillPanel(1, panelTwo, panelTwoMargins);
    fillPanel(2, panelThree, QMargins(0, 0, kMargin, 0));
}

void SplittableScreen::fillPanel(int index, const std::shared_ptr<IDetailsWidget>& host,
                                 const QMargins& margins) {
    // Set before the early return, since the same host can stay in panel two while its margins
    // change.
    layouts_[index]->setContentsMargins(margins);
    auto window = std::dynamic_pointer_cast<WindowWidget>(host);
    QPointer<WindowWidgetView>& shown = hostViews_[index];
    // The same host keeps its view, so moving from panels one and two to two and three need not
    // rebuild the details.
    if (shown && shown->host() == window) {
        return;
    }
    if (shown) {
        // Later, not now: the emission may come from a button inside the panel.
        shown->hide();
        shown->deleteLater();
        shown = nullptr;
    }
    if (window) {
        shown = new WindowWidgetView(window, panels_[index]);
        layouts_[index]->addWidget(shown);
        shown->show();
    }
}

std::array<QRect, 3> SplittableScreen::targets() const {
    const SplitScreenLayout layout = SplitScreenLayout::of(cubit_->state(), width());
    return {rectOf(layout.panelOne, height()), rectOf(layout.panelTwo, height()),
            rectOf(layout.panelThree, height())};
}

void SplittableScreen::arrange() {
    // A resize may arrive before bind has set the cubit.
    if (!cubit_) {
        return;
    }
    if (DeviceManager::isTabletPortrait(this)) {
        arrangePortrait();
        return;
    }
    // Only arrangePortrait hides these panels, so they are shown again just on the way back from
    // portrait.
    if (portrait_.value_or(false)) {
        panels_[1]->show();
        panels_[2]->show();
    }
    portrait_ = false;
    layouts_[0]->setContentsMargins(kMargin, 0, kMargin, 0);
    // Stored before the check for a running slide, whose next tick then heads for the new places.
    to_ = targets();
    if (slide_->state() == QAbstractAnimation::Running) {
        // A resize mid-slide moves the end, not the start.
        for (QRect& start : from_) {
            start.setHeight(height());
        }
        return;
    }
    for (std::size_t index = 0; index < panels_.size(); ++index) {
        panels_[index]->setGeometry(to_[index]);
    }
}

void SplittableScreen::startSlide() {
    for (std::size_t index = 0; index < panels_.size(); ++index) {
        // The present geometry, possibly halfway through an earlier slide, becomes the start, so
        // the panels don't jump.
        from_[index] = panels_[index]->geometry();
    }
    to_ = targets();
    slide_->stop();
    // Resetting the clock can call applySlide at once, which is why from_ and to_ are filled
    // first.
    slide_->setCurrentTime(0);
    slide_->start();
}

void SplittableScreen::applySlide(double progress) {
    // A late tick must not move panel one off the full-screen place that portrait gave it.
    if (portrait_.value_or(false)) {
        return;
    }
    for (std::size_t index = 0; index < panels_.size(); ++index) {
        panels_[index]->setGeometry(between(from_[index], to_[index], progress));
    }
}

void SplittableScreen::arrangePortrait() {
    portrait_ = true;
    slide_->stop();
    layouts_[0]->setContentsMargins(0, 0, 0, 0);
    panels_[0]->setGeometry(rect());
    panels_[1]->hide();
    panels_[2]->hide();
}

}  // namespace tarnwell
