/*
 * Stacks a summary and the failure entries in a scroll area that sets its own height. A resize, a
 * show, a layout request from the content and a change of the window's size all lead to
 * followContent(), which fixes the height at what heightAt() gives for the current width. The last
 * height set is remembered, which keeps the panel's own resize from starting another round.
 */
#include "synchronisation_failure_details_panel.h"

#include <QEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/presentation/device/device_manager.h"
#include "core/presentation/device/window_resize_watcher.h"
#include "synchronisation_failure_detail_display_widget.h"

namespace tarnwell {

SynchronisationFailureDetailsPanel::SynchronisationFailureDetailsPanel(
    QWidget* summary, const std::vector<SynchronisationFailureDetailsModel>& failures,
    QWidget* parent)
    : QScrollArea(parent) {
    setObjectName(QStringLiteral("SynchronisationFailureDetailsPanel"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setStyleSheet(QStringLiteral(
        "#SynchronisationFailureDetailsPanel { background: transparent; border: none; }"
        "#synchronisationFailureDetails { background-color: white; }"
        "QScrollBar:vertical { width: 6px; background: transparent; margin: 0; }"
        "QScrollBar::handle:vertical { background: #CCD3E2; border-radius: 3px; "
        "min-height: 24px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
    // Created without a parent, since setWidget() below makes the scroll area its owner.
    auto* content = new QWidget();
    content->setObjectName(QStringLiteral("synchronisationFailureDetails"));
    content->setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 12, 0);
    layout->setSpacing(4);
    if (summary != nullptr) {
        layout->addWidget(summary);
        // An empty summary takes no room.
        if (!summary->isHidden()) {
            // The test asks isHidden() and not isVisible(): nothing is on screen while the panel
            // is being built, so isVisible() would be false even for a summary with rows.
            layout->addSpacing(8);
        }
    }
    for (const SynchronisationFailureDetailsModel& failure : failures) {
        layout->addWidget(new SynchronisationFailureDetailDisplayWidget(failure, content));
    }
    // Takes up any spare height, so that the entries stay together at the top.
    layout->addStretch();
    setWidget(content);
    // Its texts take their final size once polished, after the panel has first measured them.
    content->installEventFilter(this);
    // The cap follows the window's height, which may change without the panel's width.
    connect(new WindowResizeWatcher(this), &WindowResizeWatcher::windowResized, this,
            &SynchronisationFailureDetailsPanel::followContent);
}

int SynchronisationFailureDetailsPanel::heightCap() const {
    return int(DeviceManager::logicalSizeOf(this).height() * kWindowShare);
}

int SynchronisationFailureDetailsPanel::heightAt(int width) const {
    // The content's own height at the width, without the room of a scroll bar it may not need.
    const int contentHeight = widget()->heightForWidth(qMax(1, width));
    // In a window 800 high the cap is 320: content of 120 gives 120, content of 500 gives 320 and
    // scrolls. A negative answer, meaning no height for that width, becomes 0.
    return qMin(heightCap(), qMax(0, contentHeight));
}

QSize SynchronisationFailureDetailsPanel::sizeHint() const {
    const int width = widget()->sizeHint().width();
    return {width, heightAt(qMax(width, this->width()))};
}

QSize SynchronisationFailureDetailsPanel::minimumSizeHint() const {
    // Lets a layout narrow the panel freely; the height is not affected, because setFixedHeight()
    // overrides this hint.
    return {0, 0};
}

bool SynchronisationFailureDetailsPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
        followContent();
    }
    return QScrollArea::eventFilter(watched, event);
}

void SynchronisationFailureDetailsPanel::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    followContent();
}

void SynchronisationFailureDetailsPanel::showEvent(QShowEvent* event) {
    QScrollArea::showEvent(event);
    followContent();
}

void SynchronisationFailureDetailsPanel::followContent() {
    const int height = heightAt(width());
    if (height != shownHeight_) {
        // Stored before the call below, because setFixedHeight() can come straight back here
        // through resizeEvent() and must then find the height unchanged.
        shownHeight_ = height;
        setFixedHeight(height);
    }
}

}  // namespace tarnwell
