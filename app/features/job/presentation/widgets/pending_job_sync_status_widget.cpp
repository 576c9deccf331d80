/*
 * Lays out a fixed-size row of the icon and its label, 4 pixels apart, with no outer margins. The
 * layout takes ownership of both for this widget.
 */
#include "pending_job_sync_status_widget.h"

#include <QHBoxLayout>
#include <QLabel>

#include "core/presentation/assets/app_assets.h"
#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "core/presentation/widgets/figma/svg_picture.h"

namespace tarnwell {

PendingJobSyncStatusWidget::PendingJobSyncStatusWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PendingJobSyncStatusWidget"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(new SvgPicture(AppAssets::path(kIcon), kIconSize));
    auto* text = new QLabel(QStringLiteral("Pending sync"));
    text->setTextFormat(Qt::PlainText);
    // The unsigned literal selects QColor's QRgb constructor, which ignores the alpha byte: the
    // colour is opaque with red 108, green 116 and blue 136.
    applyTextStyle(text, FigmaTextTheme::BodyMediumS().withColor(QColor(0xFF6C7488u)));
    layout->addWidget(text);
}

}  // namespace tarnwell
