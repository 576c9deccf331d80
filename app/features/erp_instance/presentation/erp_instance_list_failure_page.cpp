/*
 * Shows one text with the buttons for the given actions below it; the equal stretches above and
 * below keep the two centred vertically.
 */
#include "erp_instance_list_failure_page.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/presentation/theme/text_role.h"

namespace tarnwell {

ErpInstanceListFailurePage::ErpInstanceListFailurePage(const QString& text,
                                                       TryAgainOrSignOut::Actions actions,
                                                       QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("ErpInstanceListFailurePage"));
    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("failureText"));
    // The text can carry a message made elsewhere, and QLabel's automatic format detection could
    // take angle brackets in it for markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    setTextRole(label, TextRole::bodyLarge);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(label);
    layout->addSpacing(32);
    layout->addWidget(new TryAgainOrSignOut(std::move(actions), this), 0, Qt::AlignHCenter);
    layout->addStretch();
}

}  // namespace tarnwell
