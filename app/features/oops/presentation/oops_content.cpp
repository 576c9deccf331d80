/*
 * Builds the column shared by the phone and tablet variants, which differ only in the three
 * constructor arguments: side, contact message and gap above the Back button.
 */
#include "oops_content.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/presentation/theme/app_theme.h"
#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "core/presentation/theme/text_role.h"
#include "oops_back_button.h"
#include "oops_message_widget.h"
#include "oops_texts.h"

namespace tarnwell {

OopsContent::OopsContent(Qt::Alignment alignment, bool withContactMessage, int backButtonGap,
                         QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("oopsContent"));
    auto* title = new QLabel(OopsTexts::kTitle, this);
    title->setObjectName(QStringLiteral("oopsTitle"));
    // The colour is dereferenced, so the small theme's titleLarge must carry one.
    applyTextStyle(title,
                   FigmaTextTheme::TitleL().withColor(*smallTheme().textTheme.titleLarge.color));
    auto* sentence = new QLabel(OopsTexts::kSentence, this);
    sentence->setObjectName(QStringLiteral("oopsSentence"));
    sentence->setWordWrap(true);
    sentence->setAlignment(alignment);
    setTextRole(sentence, TextRole::headlineMedium);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // With no default spacing, the gaps between the items are exactly the ones added below.
    layout->setSpacing(0);
    layout->addWidget(title, 0, alignment);
    layout->addSpacing(18);
    // Added without a layout alignment, the sentence gets the full width to wrap in; its text is
    // aligned by the label itself.
    layout->addWidget(sentence);
    // Without the contact message message_ stays null, so callers of message() must expect that on
    // the phone variant.
    if (withContactMessage) {
        message_ = new OopsMessageWidget(this);
        message_->setAlignment(alignment);
        layout->addSpacing(50);
        layout->addWidget(message_);
    }
    back_ = new OopsBackButton(this);
    layout->addSpacing(backButtonGap);
    layout->addWidget(back_, 0, alignment);
}

}  // namespace tarnwell
