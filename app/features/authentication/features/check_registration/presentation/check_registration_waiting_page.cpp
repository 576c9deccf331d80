/*
 * Builds a page from one label in a layout, with the text given by the caller and fixed from then
 * on.
 */
#include "check_registration_waiting_page.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/presentation/theme/text_role.h"

namespace tarnwell {

CheckRegistrationWaitingPage::CheckRegistrationWaitingPage(const QString& text, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("waitingPage"));
    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("waitingText"));
    label->setAlignment(Qt::AlignCenter);
    // Lets a long text break into several lines instead of widening the page.
    label->setWordWrap(true);
    setTextRole(label, TextRole::bodyLarge);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label, 0, Qt::AlignCenter);
}

}  // namespace tarnwell
