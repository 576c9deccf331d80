/*
 * Turns a label into a tappable link: a left click released on it picks the address for the kind
 * of build, hands it to the system and reports a failure in an alert.
 */
#include "app_link.h"

#include <QMouseEvent>

#include "core/presentation/utils/alert_helper.h"
#include "core/presentation/utils/detached_task.h"
#include "core/presentation/utils/url_opener.h"
#include "settings/app_settings_helper.h"

namespace tarnwell {

AppLink::AppLink(const QString& text, QString testAddress, QString productionAddress,
                 QWidget* parent)
    : QLabel(text, parent),
      testAddress_(std::move(testAddress)),
      productionAddress_(std::move(productionAddress)) {
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setCursor(Qt::PointingHandCursor);
}

QUrl AppLink::address() const {
    return QUrl(AppSettingsHelper::isTestApp() ? testAddress_ : productionAddress_);
}

void AppLink::mouseReleaseEvent(QMouseEvent* event) {
    // A press that is dragged off the label before the release does not count as a tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        // Without a browser the system says nothing, so the tap would seem to do nothing.
        runDetached(this, UrlOpener::open(address()), [this](bool opened) {
            // The answer can arrive after the tab was left, so the alert is shown only while the
            // link is still visible.
            if (!opened && isVisible()) {
                AlertHelper::showAlert(this, kNotOpenedAlert + address().toString());
            }
        });
    }
    QLabel::mouseReleaseEvent(event);
}

}  // namespace tarnwell
