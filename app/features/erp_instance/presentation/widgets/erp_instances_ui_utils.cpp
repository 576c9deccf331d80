/*
 * Assembles the block that the phone and tablet variants show: title, subtitle and option list in
 * one column. It has no outer margins, so each screen sets its own. Each widget gets a parent on
 * creation, so the caller need not delete what is returned: it goes with the context.
 */
#include "erp_instances_ui_utils.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "features/erp_instance/presentation/erp_instance_list_texts.h"
#include "tenant_option_list.h"

namespace tarnwell {

QWidget* ErpInstancesUiUtils::getTenantOptionList(QWidget* context, std::vector<ErpInstance> list,
                                                  int width, ErpInstancePickerSources sources) {
    return new TenantOptionList(std::move(list), width, std::move(sources), context);
}

QWidget* ErpInstancesUiUtils::getContent(QWidget* context, std::vector<ErpInstance> list, int width,
                                         ErpInstancePickerSources sources) {
    auto* content = new QWidget(context);
    auto* title = new QLabel(ErpInstanceListTexts::kTitle, content);
    title->setObjectName(QStringLiteral("erpInstanceTitle"));
    applyTextStyle(title, FigmaTextTheme::DisplayS());
    auto* subtitle = new QLabel(ErpInstanceListTexts::kSubtitle, content);
    subtitle->setObjectName(QStringLiteral("erpInstanceSubtitle"));
    subtitle->setWordWrap(true);
    applyTextStyle(subtitle, FigmaTextTheme::TitleM());
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    // Without default spacing the gaps are just the 8 and 24 added below.
    layout->setSpacing(0);
    // The alignment keeps the title at its own width; the subtitle has none, because it needs the
    // full column to wrap in.
    layout->addWidget(title, 0, Qt::AlignLeft);
    layout->addSpacing(8);
    layout->addWidget(subtitle);
    layout->addSpacing(24);
    layout->addWidget(getTenantOptionList(content, std::move(list), width, std::move(sources)));
    return content;
}

}  // namespace tarnwell
