#include "page_switcher.h"

#include <QVBoxLayout>

namespace tarnwell {

PageSwitcher::PageSwitcher(QWidget* host) : host_(host) {
    auto* layout = new QVBoxLayout(host_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

QWidget* PageSwitcher::show(QWidget* page) {
    if (current_) {
        host_->layout()->removeWidget(current_);
        current_->hide();
        current_->deleteLater();
    }
    current_ = page;
    // The layout takes the page as the host's child and shows it with the host.
    host_->layout()->addWidget(page);
    return page;
}

}  // namespace tarnwell
