/*
 * Shows the upper share of a child widget: the child is laid out at its full height while this
 * widget reports that height times the factor, so the lower part is clipped. The child is placed
 * by hand in placeBody, and updateGeometry tells the parent layout whenever the reported height
 * may have changed.
 */
#include "quillmere/src/reusable_widgets/expansion_body.h"

#include <QEvent>

namespace quillmere {

ExpansionBody::ExpansionBody(QWidget* parent) : QWidget(parent) {
    // The fixed vertical policy holds the widget to the height it reports, and the flag makes that
    // height depend on the width.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ExpansionBody::setBody(QWidget* body) {
    if (body == body_) {
        return;
    }
    body_ = body;
    if (body_) {
        body_->setParent(this);
        body_->setVisible(factor_ > 0.0);
    }
    placeBody();
    updateGeometry();
}

void ExpansionBody::setHeightFactor(double factor) {
    factor = qBound(0.0, factor, 1.0);
    if (factor == factor_) {
        return;
    }
    factor_ = factor;
    if (body_) {
        body_->setVisible(factor_ > 0.0);
    }
    setVisible(factor_ > 0.0);
    updateGeometry();
}

QSize ExpansionBody::sizeHint() const {
    const int width = body_ ? body_->sizeHint().width() : 0;
    return {width, heightForWidth(this->width() > 0 ? this->width() : width)};
}

QSize ExpansionBody::minimumSizeHint() const {
    return {0, sizeHint().height()};
}

bool ExpansionBody::hasHeightForWidth() const {
    return true;
}

int ExpansionBody::heightForWidth(int width) const {
    // A full height of 300 at a factor of 0.25 gives 75.
    return qRound(fullHeight(width) * factor_);
}

bool ExpansionBody::event(QEvent* event) {
    // The body's size changed: it lies in no layout, so this widget hears of it.
    if (event->type() == QEvent::LayoutRequest) {
        placeBody();
        updateGeometry();
    }
    return QWidget::event(event);
}

void ExpansionBody::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeBody();
}

int ExpansionBody::fullHeight(int width) const {
    if (!body_) {
        return 0;
    }
    // The -1 marks a body without a height for its width; its size hint then decides. The minimum
    // hint is the floor either way.
    const int forWidth = body_->hasHeightForWidth() ? body_->heightForWidth(width) : -1;
    return qMax(forWidth >= 0 ? forWidth : body_->sizeHint().height(),
                body_->minimumSizeHint().height());
}

void ExpansionBody::placeBody() {
    if (body_) {
        body_->setGeometry(0, 0, width(), fullHeight(width()));
    }
}

}  // namespace quillmere
