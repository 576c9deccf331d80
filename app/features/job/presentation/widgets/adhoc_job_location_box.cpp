/*
 * Draws a fixed-height tappable box with an icon and a caption centred in it and a dashed, rounded
 * border. The error flag is the only state kept here: setShowsError() changes it and asks for a
 * repaint, and paintEvent() takes the border's colour and width from it. CreateAdhocJobModal sets
 * the flag when it checks the location.
 */
#include "adhoc_job_location_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include "core/presentation/assets/app_assets.h"
#include "core/presentation/theme/app_theme.h"
#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "core/presentation/widgets/figma/svg_picture.h"

namespace tarnwell {

namespace {

constexpr int kBoxHeight = 72;
constexpr int kBoxIconSize = 24;
constexpr qreal kBoxRadius = 8;
const QColor kBoxBorder(0x9E, 0x9E, 0x9E);

}  // namespace

AdhocJobLocationBox::AdhocJobLocationBox(QWidget* parent) : quillmere::TappableWidget(parent) {
    setObjectName(QStringLiteral("AdhocJobLocationBox"));
    setFixedHeight(kBoxHeight);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(8);
    layout->addStretch(1);
    layout->addWidget(new SvgPicture(AppAssets::path(kIcon), kBoxIconSize, std::nullopt, this));
    auto* text = new QLabel(kAddLocation, this);
    text->setObjectName(QStringLiteral("addLocationText"));
    text->setStyleSheet(QStringLiteral("color: %1;").arg(colorCustom().color().name()));
    applyTextStyle(text, FigmaTextTheme::LabelL());
    layout->addWidget(text);
    layout->addStretch(1);
}

void AdhocJobLocationBox::setShowsError(bool showsError) {
    // Repeated checks may pass the same value, which needs no repaint.
    if (showsError_ == showsError) {
        return;
    }
    showsError_ = showsError;
    update();
}

void AdhocJobLocationBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal width = showsError_ ? 2 : 1;
    QPen pen(showsError_ ? smallTheme().colorScheme.error : kBoxBorder, width, Qt::DashLine);
    painter.setPen(pen);
    // The pen is centred on its path, so half its width is kept inside: a width of 2 gives an
    // inset of 1, a width of 1 gives 0.5, and the edge cuts off neither.
    const qreal inset = width / 2;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), kBoxRadius,
                            kBoxRadius);
}

}  // namespace tarnwell
