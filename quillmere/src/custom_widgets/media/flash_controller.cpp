/*
 * Keeps one on/off state and mirrors it to the button's icon, the screen's notifier and the
 * process-wide camera settings.
 */
#include "quillmere/src/custom_widgets/media/flash_controller.h"

#include <QVBoxLayout>

#include "quillmere/src/custom_widgets/media/bool_notifier.h"
#include "quillmere/src/custom_widgets/media/camera_settings.h"
#include "quillmere/src/custom_widgets/media/round_icon_button.h"
#include "quillmere/src/global/icon_manager.h"
#include "quillmere/src/reusable_widgets/engine_theme.h"

namespace quillmere {

// The starting state comes from the shared settings, where every mode other than always counts as
// off. The notifier is not written here, so its first value has to be set by its owner.
FlashController::FlashController(BoolNotifier* flashOn, const EngineTheme& theme, QWidget* parent)
    : QWidget(parent),
      flashOn_(flashOn),
      on_(CameraSettings::instance().flashMode == CameraFlashMode::always) {
    setObjectName(QStringLiteral("flashController"));
    QColor disc = theme.colorScheme.onSurface;
    disc.setAlpha(127);
    // The disc is 92 - 48 = 44 wide, which leaves the 24 margin on both sides.
    button_ = new RoundIconButton(IconManager::getFlashOff(),
                                  {.disc = disc,
                                   .icon = theme.colorScheme.surface,
                                   .discSide = kSide - 48,
                                   .iconSide = 24,
                                   .margin = 24},
                                  this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(button_);
    setFixedSize(kSide, kSide);
    connect(button_, &QAbstractButton::clicked, this, &FlashController::press);
    showState();
}

void FlashController::press() {
    on_ = !on_;
    showState();
    // The notifier may be null; the choice is still stored. The shared setting is written after
    // the notifier has its new value.
    if (flashOn_) {
        flashOn_->setValue(on_);
    }
    CameraSettings::instance().flashMode = on_ ? CameraFlashMode::always : CameraFlashMode::off;
}

void FlashController::showState() {
    button_->setIcon(on_ ? IconManager::getFlashOn() : IconManager::getFlashOff());
}

}  // namespace quillmere
