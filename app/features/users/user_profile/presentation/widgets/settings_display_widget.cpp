/*
 * Lays out one label above one value, as the base of the rows for the ERP instance, support code,
 * version and build id. The two QLabels also hold the texts, so label() and value() read them back
 * from there.
 */
#include "settings_display_widget.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"

namespace tarnwell {

SettingsDisplayWidget::SettingsDisplayWidget(const QString& label, const QString& value,
                                             int verticalSpacing, QWidget* parent)
    : QWidget(parent), label_(new QLabel(label, this)), value_(new QLabel(value, this)) {
    // These two names are the same in each row; the subclasses name the row itself to tell them
    // apart.
    label_->setObjectName(QStringLiteral("settingsLabel"));
    value_->setObjectName(QStringLiteral("settingsValue"));
    // Values come from the server: shown as typed, never as markup.
    value_->setTextFormat(Qt::PlainText);
    // Lets the user select a value, such as the support code, and copy it.
    value_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    applyTextStyle(label_, FigmaTextTheme::BodySemiBoldL());
    applyTextStyle(value_, FigmaTextTheme::BodyRegularM().withColor(QColor(0x5f, 0x63, 0x68)));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, verticalSpacing, 0, verticalSpacing);
    layout->setSpacing(4);
    layout->addWidget(label_);
    layout->addWidget(value_);
}

QString SettingsDisplayWidget::label() const {
    return label_->text();
}

QString SettingsDisplayWidget::value() const {
    return value_->text();
}

}  // namespace tarnwell
