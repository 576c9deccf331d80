#include "app_link.h"

#include <QMouseEvent>

#include "core/presentation/utils/detached_task.h"
#include "core/presentation/utils/url_opener.h"
#include "settings/app_settings_helper.h"

namespace tarnwell {

namespace {

[[nodiscard]] QCoro::Task<void> openAddress(QUrl address) {
    // A link the system cannot open is the system handler's business.
    static_cast<void>(co_await UrlOpener::open(std::move(address)));
}

}  // namespace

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
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        runDetached(this, openAddress(address()));
    }
    QLabel::mouseReleaseEvent(event);
}

}  // namespace tarnwell
