#pragma once

#include <optional>

#include "i_element_content.h"

namespace tarnwell {

// One HTML view of a name label followed by the value's description, which is HTML itself.
class DefaultElementContentWithHtml : public IElementContent {
public:
    static inline const QString kNameClass = QStringLiteral("orvale-name");

    using IElementContent::IElementContent;

    // A label of the name class holding a blank, the name and a blank, directly followed by the
    // description; the description alone when the name is none or empty. The name is escaped:
    // it is text, only the description is markup.
    static QString markup(const std::optional<QString>& name, const QString& description);
    // The rule that gives the name class the style's colour, size, weight and family, each with
    // its fallback (0xFF0A1839, 14px, 400, Roboto).
    static QString nameStyleSheet(const std::optional<TextStyle>& nameStyle);
    // The markup as the renderer takes it: it styles spans, not labels.
    static QString renderedMarkup(const std::optional<QString>& name, const QString& description);

    QWidget* build(const QWidget* context) const override;
};

}  // namespace tarnwell
