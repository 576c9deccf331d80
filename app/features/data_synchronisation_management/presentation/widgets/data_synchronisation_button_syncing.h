#pragma once

#include <QPixmap>
#include <QTimer>

#include "core/presentation/widgets/buttons/figma_round_button_large.h"

namespace tarnwell {

// "Syncing" in a darker purple with a white label, its refresh icon turning for as long as the
// button is shown; it cannot be pressed.
class DataSynchronisationButtonSyncing : public FigmaRoundButtonLarge {
    Q_OBJECT
public:
    static constexpr int kFrameMs = 40;
    // Degrees per frame: a turn in about a second.
    static constexpr double kStep = 15;

    explicit DataSynchronisationButtonSyncing(QWidget* parent = nullptr);

    double angle() const { return angle_; }
    bool isTurning() const { return frames_.isActive(); }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void turn();

    QPixmap picture_;
    QTimer frames_;
    double angle_ = 0;
};

}  // namespace tarnwell
