/*
 * Paints a rounded track with a filled part over it. refresh takes progress and kind from the
 * state and passes them to showProgress, which stores the values and asks for a repaint;
 * paintEvent works from those stored values alone.
 */
#include "data_synchronisation_progress_bar.h"

#include <QPainter>
#include <QPainterPath>

#include "data_synchronisation_colours.h"

namespace tarnwell {

DataSynchronisationProgressBar::DataSynchronisationProgressBar(QWidget* parent)
    : QWidget(parent), fill_(DataSynchronisationColours::kTeal) {
    setObjectName(QStringLiteral("DataSynchronisationProgressBar"));
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void DataSynchronisationProgressBar::refresh(const DataSynchronisationManagementState& state) {
    showProgress(
        state.progress(),
        state.kind() == DataSynchronisationManagementState::Kind::dataSyncingFailureDetected);
}

void DataSynchronisationProgressBar::showProgress(double progress, bool failureDetected) {
    // Values outside the range are clamped, so 1.2 fills the bar and -0.1 leaves it empty.
    progress_ = qBound(0.0, progress, 1.0);
    fill_ = failureDetected ? DataSynchronisationColours::kRed : DataSynchronisationColours::kTeal;
    update();
}

void DataSynchronisationProgressBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = rect();
    const double radius = track.height() / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(DataSynchronisationColours::kTrack);
    painter.drawRoundedRect(track, radius, radius);
    if (progress_ <= 0) {
        return;
    }
    // The filled part keeps the track's rounded ends.
    QPainterPath clip;
    clip.addRoundedRect(track, radius, radius);
    // A short fill would otherwise stick out at the track's rounded end: at 1 percent of a 320
    // wide bar it is 3.2 wide but the full 10 high, while the track's corner radius is 5.
    painter.setClipPath(clip);
    painter.setBrush(fill_);
    painter.drawRoundedRect(QRectF(0, 0, track.width() * progress_, track.height()), radius,
                            radius);
}

}  // namespace tarnwell
