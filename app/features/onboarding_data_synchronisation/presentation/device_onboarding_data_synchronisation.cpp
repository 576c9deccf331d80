#include "device_onboarding_data_synchronisation.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/text_style.h"
#include "onboarding_texts.h"

namespace tarnwell {

DeviceOnboardingDataSynchronisation::DeviceOnboardingDataSynchronisation(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("DeviceOnboardingDataSynchronisation"));
    setAutoFillBackground(true);
    auto* title = new QLabel(OnboardingTexts::kTitle, this);
    title->setObjectName(QStringLiteral("onboardingTitle"));
    QFont titleFont = title->font();
    titleFont.setPixelSize(28);
    titleFont.setBold(true);
    title->setFont(titleFont);
    auto* text = new QLabel(OnboardingTexts::kText, this);
    text->setObjectName(QStringLiteral("onboardingText"));
    text->setWordWrap(true);
    QFont textFont = text->font();
    textFont.setPixelSize(16);
    text->setFont(textFont);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 0, 30, 0);
    layout->addStretch(2);
    layout->addWidget(title, 0, Qt::AlignLeft);
    layout->addSpacing(12);
    layout->addWidget(text);
    layout->addStretch(3);
}

}  // namespace tarnwell
