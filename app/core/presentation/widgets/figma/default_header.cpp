/*
 * Lays out the back button, title and optional close button in a row and paints a white ground
 * behind them. Whether the back button shows is decided by canDisplayBackButton(), asked at
 * construction and again in refresh(). A shadow copy goes through the same constructor with new
 * child widgets.
 */
#include "default_header.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

#include "arrow_back_button.h"
#include "drawer_title.h"
#include "i_close_button.h"

namespace tarnwell {

DefaultHeader::DefaultHeader(DrawerTitle* title, ICloseButton* closeButton,
                             std::weak_ptr<IDetailsWidget> detailsWidget, QWidget* parent)
    : IHeader(title, closeButton, std::move(detailsWidget), parent),
      backButton_(new ArrowBackButton([this] { backToPreviousPage(); }, this)) {
    setObjectName(QStringLiteral("defaultHeader"));
    // As tall as its row, also where the frame has height to spare.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 16, 16, 8);
    row->setSpacing(8);
    row->addWidget(backButton_, 0, Qt::AlignTop);
    row->addWidget(title, 1, Qt::AlignTop);
    if (closeButton != nullptr) {
        row->addWidget(closeButton, 0, Qt::AlignTop);
    }
    backButton_->setVisible(canDisplayBackButton());
}

DefaultHeader* DefaultHeader::shadowCopy() const {
    // A widget has one parent at most, so the copy needs its own title and close button; without a
    // close button here, the copy has none either.
    ICloseButton* closeCopy = closeButton() != nullptr ? closeButton()->clone() : nullptr;
    auto* copy = new DefaultHeader(new DrawerTitle(title()->title()), closeCopy, detailsWidget());
    copy->setObjectName(QString::fromLatin1(kShadowCopyKey));
    return copy;
}

// Has to run when the answer of canDisplayBackButton() changes, or the button keeps its old state.
void DefaultHeader::refresh() {
    backButton_->setVisible(canDisplayBackButton());
}

void DefaultHeader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    // Rounded all round, then squared again at the bottom.
    QPainterPath ground;
    // The two shapes overlap, and under the default odd-even rule the shared area would stay
    // unpainted.
    ground.setFillRule(Qt::WindingFill);
    ground.addRoundedRect(bounds, kCornerRadius, kCornerRadius);
    // Starts 8 below the top to leave the upper corners round: at a height of 60 it covers 8 to
    // 60.
    ground.addRect(bounds.adjusted(0, kCornerRadius, 0, 0));
    painter.fillPath(ground, Qt::white);
}

}  // namespace tarnwell
