/*
 * Shows a fixed title in the headline style, changed to size 28 and weight 700; the text is set
 * once, here in the constructor.
 */
#include "synchronising_title_builder.h"

#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "features/data_synchronisation_management/presentation/data_synchronisation_texts.h"

namespace tarnwell {

SynchronisingTitleBuilder::SynchronisingTitleBuilder(QWidget* parent)
    : QLabel(DataSynchronisationTexts::kSyncing, parent) {
    setObjectName(QStringLiteral("SynchronisingTitleBuilder"));
    applyTextStyle(this, FigmaTextTheme::HeadlineM().withSize(28).withWeight(700));
}

}  // namespace tarnwell
