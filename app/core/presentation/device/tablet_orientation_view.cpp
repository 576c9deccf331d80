#include "tablet_orientation_view.h"

#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "core/presentation/screens/loader_screen.h"
#include "core/presentation/screens/view_builder.h"

namespace tarnwell {

TabletOrientationView::TabletOrientationView(ViewFactory landscape, ViewFactory portrait,
                                             QWidget* parent)
    : QWidget(parent), landscape_(std::move(landscape)), portrait_(std::move(portrait)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    replaceWith(new LoaderScreen());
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
    if (portraitShown_ == portrait) {
        return;
    }
    portraitShown_ = portrait;
    const ViewFactory& factory = portrait ? portrait_ : landscape_;
    replaceWith(ViewBuilder::build([this, &factory] { return factory(this); }));
}

void TabletOrientationView::replaceWith(QWidget* next) {
    if (current_) {
        layout()->removeWidget(current_);
        current_->hide();
        current_->deleteLater();
    }
    current_ = next;
    layout()->addWidget(current_);
}

}  // namespace tarnwell
