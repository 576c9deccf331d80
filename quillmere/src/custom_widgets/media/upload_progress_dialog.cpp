/*
 * Builds a fixed-size card around a progress ring, coloured from the theme.
 */
#include "quillmere/src/custom_widgets/media/upload_progress_dialog.h"

#include <QVBoxLayout>

#include "quillmere/src/reusable_widgets/engine_theme.h"
#include "quillmere/src/reusable_widgets/progress_ring.h"

namespace quillmere {

// An invalid primary colour falls back to black. The style rule selects by object name, so the
// name must match it and the ring does not take the card's background. The layout makes the ring a
// child of the dialog.
UploadProgressDialog::UploadProgressDialog(const EngineTheme& theme, QWidget* parent)
    : QFrame(parent),
      ring_(new ProgressRing(theme.colorScheme.primary.isValid() ? theme.colorScheme.primary
                                                                 : QColor(Qt::black))) {
    setObjectName(QStringLiteral("uploadProgressDialog"));
    setFixedSize(kWidth, kHeight);
    setStyleSheet(QStringLiteral("#uploadProgressDialog { background: %1; border-radius: 8px; }")
                      .arg(theme.colorScheme.surface.name()));
    auto* column = new QVBoxLayout(this);
    column->addWidget(ring_, 0, Qt::AlignCenter);
}

}  // namespace quillmere
