/*
 * Builds the failure page from a message and two callbacks. The page decides nothing itself: the
 * callbacks go on to the button widget, and the caller determines what they do.
 */
#include "oid_db_query_failed_screen.h"

#include <QLabel>
#include <QVBoxLayout>

#include "check_registration_texts.h"
#include "core/presentation/screens/circular_progress_indicator.h"
#include "core/presentation/theme/text_role.h"

namespace tarnwell {

OidDbQueryFailedScreen::OidDbQueryFailedScreen(const QString& message,
                                               TryAgainOrSignOut::Actions actions, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("OidDbQueryFailedScreen"));
    auto* text = new QLabel(CheckRegistrationTexts::kCheckFailed + message, this);
    text->setObjectName(QStringLiteral("checkFailedText"));
    // The message comes from the failure, so it is shown literally; without this, QLabel could
    // take text that looks like markup for rich text.
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    setTextRole(text, TextRole::bodyLarge);
    auto* layout = new QVBoxLayout(this);
    // Paired with the stretch at the end, this keeps the group vertically centred.
    layout->addStretch();
    layout->addWidget(new CircularProgressIndicator(4, this), 0, Qt::AlignHCenter);
    layout->addSpacing(16);
    layout->addWidget(text);
    layout->addSpacing(32);
    layout->addWidget(new TryAgainOrSignOut(std::move(actions), this), 0, Qt::AlignHCenter);
    layout->addStretch();
}

}  // namespace tarnwell
