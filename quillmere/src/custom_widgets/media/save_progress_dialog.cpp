/*
 * Builds a small card that holds one text-less progress bar and maps a fraction onto the bar's
 * integer steps, with its colours taken from the theme once, at construction.
 */
#include "quillmere/src/custom_widgets/media/save_progress_dialog.h"

#include <QProgressBar>
#include <QVBoxLayout>

#include "quillmere/src/reusable_widgets/engine_theme.h"

namespace quillmere {

namespace {

constexpr int kSaveBarSteps = 1000;

}  // namespace

SaveProgressDialog::SaveProgressDialog(const EngineTheme& theme, QWidget* parent)
    : QFrame(parent), bar_(new QProgressBar(this)) {
    // The style sheet below selects by this name, which keeps the card's background off the bar
    // inside it.
    setObjectName(QStringLiteral("saveProgressDialog"));
    setStyleSheet(QStringLiteral("#saveProgressDialog { background: %1; border-radius: 8px; }")
                      .arg(theme.colorScheme.surface.name()));
    bar_->setRange(0, kSaveBarSteps);
    bar_->setValue(0);
    bar_->setTextVisible(false);
    bar_->setFixedSize(kBarWidth, 4);
    bar_->setStyleSheet(
        QStringLiteral("QProgressBar { background: %1; border: none; }"
                       " QProgressBar::chunk { background: %2; }")
            .arg(theme.colorScheme.primary.lighter(170).name(), theme.colorScheme.primary.name()));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->addWidget(bar_);
}

void SaveProgressDialog::setProgress(double progress) {
    progress_ = progress;
    // A progress of 0.256 sets step 256 of 1000; progress() still returns the unrounded value.
    bar_->setValue(qRound(progress * kSaveBarSteps));
}

}  // namespace quillmere
