/*
 * Styles a type-ahead field and its icon label in two stages. prepare does the fixed part once,
 * and apply then sets what depends on the view context or the read-only state, so it has to run
 * again when either changes.
 */
#include "quillmere/src/reusable_widgets/search_field_look.h"

#include <QLabel>

#include "quillmere/src/custom_widgets/controlled_line_edit.h"
#include "quillmere/src/font/form_engine_text_theme.h"
#include "quillmere/src/global/icon_manager.h"
#include "quillmere/src/global/text_style_manager.h"
#include "quillmere/src/reusable_widgets/material_icons.h"
#include "quillmere/src/reusable_widgets/type_ahead_field.h"

namespace quillmere {

namespace {

const QColor kSearchFieldText(0x0A, 0x18, 0x39);

}  // namespace

void SearchFieldLook::prepare(TypeAheadField& field, QLabel* icon) {
    field.lineEdit()->setFrame(false);
    field.lineEdit()->setStyleSheet(
        QStringLiteral("QLineEdit { background: transparent; border: none; }"));
    field.setTrailing(icon);
    // The text is a glyph of the icon font, which apply sets, so prepare alone does not finish the
    // icon.
    icon->setText(MaterialIcons::kSearch);
    icon->setAlignment(Qt::AlignCenter);
}

void SearchFieldLook::apply(TypeAheadField& field, QLabel& icon, const ViewContext& context,
                            bool readOnly) {
    const TextStyle style =
        TextStyleManager::getTextStyle(context, FormEngineTextTheme::BodyRegularL(),
                                       FormEngineTextTheme::BodyRegularXXL(), kSearchFieldText);
    field.lineEdit()->setFont(style.toFont(field.lineEdit()->font()));
    field.setSuggestionFont(style.toFont(field.font()), kSearchFieldText);
    const int iconSize = qRound(IconManager::getFormFieldIconSize(context));
    // The glyph takes three quarters of its box, in whole numbers: a box of 24 gives a font size
    // of 18.
    icon.setFont(MaterialIcons::font(iconSize * 3 / 4));
    icon.setFixedSize(iconSize, iconSize);
    // A changed copy of the current palette, so the icon's other colour roles stay as they are.
    QPalette iconPalette = icon.palette();
    iconPalette.setColor(QPalette::WindowText,
                         readOnly ? QColor(0x96, 0x96, 0x96) : QColor(0x78, 0x27, 0xFF));
    icon.setPalette(iconPalette);
}

}  // namespace quillmere
