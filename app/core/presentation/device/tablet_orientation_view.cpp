/*
 * Shows a loader first, then one of two variants built on demand. The constructor queues
 * becomeReady(), and from then on each resize runs showVariantForShape().
 */
#include "tablet_orientation_view.h"

#include <QResizeEvent>
#include <QTimer>

#include "core/presentation/screens/loader_screen.h"
#include "core/presentation/screens/view_builder.h"

namespace tarnwell {

TabletOrientationView::TabletOrientationView(ViewFactory landscape, ViewFactory portrait,
                                             QWidget* parent)
    : QWidget(parent),
      landscape_(std::move(landscape)),
      portrait_(std::move(portrait)),
      pages_(this) {
    pages_.show(new LoaderScreen());
    // Having this view as the context object cancels the call if the view is destroyed first.
    QTimer::singleShot(0, this, &TabletOrientationView::becomeReady);
}

void TabletOrientationView::becomeReady() {
    ready_ = true;
    showVariantForShape();
}

void TabletOrientationView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (ready_) {
        showVariantForShape();
    }
}

void TabletOrientationView::showVariantForShape() {
    const bool portrait = width() <= height();
    // An empty optional equals neither bool, so the first call builds a variant. Later, 800x600 to
    // 900x600 stays landscape and keeps the current one.
    if (portraitShown_ == portrait) {
        return;
    }
    portraitShown_ = portrait;
    const ViewFactory& factory = portrait ? portrait_ : landscape_;
    pages_.show(ViewBuilder::build([this, &factory] { return factory(this); }));
}

}  // namespace tarnwell
