/*
 * Lays out the page for a running lookup: a spinner above two labels, built once from the values
 * passed in. It does not follow the state itself; CheckRegistration replaces it when the state
 * changes.
 */
#include "checking_user_registration_screen.h"

#include <QLabel>
#include <QVBoxLayout>

#include "check_registration_texts.h"
#include "core/presentation/screens/circular_progress_indicator.h"
#include "core/presentation/theme/text_role.h"

namespace tarnwell {

namespace {

// The object name tells the two otherwise alike labels apart. The text can be selected with the
// mouse, so the name and oid can be copied.
QLabel* centredText(const QString& text, const QString& name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setTextRole(label, TextRole::bodyLarge);
    return label;
}

}  // namespace

CheckingUserRegistrationScreen::CheckingUserRegistrationScreen(const QString& oid,
                                                               const QString& name, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("CheckingUserRegistrationScreen"));
    auto* layout = new QVBoxLayout(this);
    // This stretch and the one at the end share the spare height, which keeps the group in the
    // vertical middle.
    layout->addStretch();
    layout->addWidget(new CircularProgressIndicator(4, this), 0, Qt::AlignHCenter);
    layout->addSpacing(16);
    layout->addWidget(centredText(CheckRegistrationTexts::kCheckingFor + name,
                                  QStringLiteral("checkingName"), this));
    layout->addWidget(
        centredText(CheckRegistrationTexts::kUserOid + oid, QStringLiteral("checkingOid"), this));
    layout->addStretch();
}

}  // namespace tarnwell
