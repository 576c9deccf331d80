#pragma once

#include <QWidget>

#include "core/presentation/theme/text_style.h"
#include "quillmere/src/custom_widgets/safe_html_document.h"

namespace tarnwell {

// Server HTML laid out at the width the view gets. Nothing outside the document loads (see
// SafeHtmlDocument), nothing in it runs, and the view follows no link.
class HtmlView : public QWidget {
    Q_OBJECT
public:
    // The base style gives the font and the text colour; the style sheet applies to the markup.
    HtmlView(const QString& html, const TextStyle& baseStyle, const QString& styleSheet = {},
             QWidget* parent = nullptr);

    const quillmere::SafeHtmlDocument& document() const { return document_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    mutable quillmere::SafeHtmlDocument document_;
    QColor textColour_;
};

}  // namespace tarnwell
