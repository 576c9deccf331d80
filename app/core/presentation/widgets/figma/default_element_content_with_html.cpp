/*
 * Joins an optional name and an HTML description into one markup string and shows it in an HTML
 * view. build() takes the text from renderedMarkup() and the look of the name from
 * nameStyleSheet(). The two meet in kNameClass, which the name element carries and the style rule
 * selects, so both must keep using it.
 */
#include "default_element_content_with_html.h"

#include "figma_colors.h"
#include "html_view.h"

namespace tarnwell {

namespace {

// The name in an element of the name class, between blanks.
QString nameElement(const QString& tag, const QString& name) {
    // One arg() call fills all places at once, so a name that itself contains %1 is kept as it is.
    return QStringLiteral("<%1 class=\"%2\"> %3 </%1>")
        .arg(tag, DefaultElementContentWithHtml::kNameClass, name.toHtmlEscaped());
}

// An empty name counts as none, so no element with only blanks is made.
bool hasName(const std::optional<QString>& name) {
    return name && !name->isEmpty();
}

}  // namespace

QString DefaultElementContentWithHtml::markup(const std::optional<QString>& name,
                                              const QString& description) {
    return hasName(name) ? nameElement(QStringLiteral("label"), *name) + description : description;
}

QString DefaultElementContentWithHtml::nameStyleSheet(const std::optional<TextStyle>& nameStyle) {
    // A style without a colour gets the same fallback colour as no style at all.
    const std::optional<QColor> colour = nameStyle ? nameStyle->color : std::nullopt;
    const QString family =
        nameStyle && !nameStyle->family.isEmpty() ? nameStyle->family : QStringLiteral("Roboto");
    return QStringLiteral(".%1 { color: %2; font-size: %3px; font-weight: %4; font-family: %5; }")
        .arg(kNameClass, colour.value_or(FigmaColors::kValueText).name(QColor::HexRgb),
             QString::number(nameStyle ? nameStyle->size : 14),
             QString::number(nameStyle ? nameStyle->weight : 400), family);
}

QString DefaultElementContentWithHtml::renderedMarkup(const std::optional<QString>& name,
                                                      const QString& description) {
    // Only the label made here becomes a span; the description's own labels stay as they are.
    return hasName(name) ? nameElement(QStringLiteral("span"), *name) + description : description;
}

QWidget* DefaultElementContentWithHtml::build(const QWidget* context) const {
    // Both stay empty without a name widget: the markup is then the bare description, and the
    // sheet is made of fallbacks.
    std::optional<QString> name;
    std::optional<TextStyle> nameStyle;
    if (nameWidget()) {
        name = nameWidget()->name();
        nameStyle = nameWidget()->getStyle(context);
    }
    auto* view = new HtmlView(renderedMarkup(name, valueWidget()->description()),
                              valueWidget()->getStyle(context), nameStyleSheet(nameStyle));
    view->setObjectName(QStringLiteral("defaultElementContentWithHtml"));
    return view;
}

}  // namespace tarnwell
