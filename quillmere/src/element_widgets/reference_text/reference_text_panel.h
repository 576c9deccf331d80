#pragma once

#include <QPointer>
#include <QWidget>

#include "quillmere/src/custom_widgets/safe_html_document.h"
#include "quillmere/src/font/text_style.h"

class QLabel;

namespace quillmere {

class ReferenceHeightNotifier;

// The block of a reference text. Laid out at the width it gets and measured before it is drawn:
// a text no taller than the threshold shows whole; a taller one shows as a white bordered box
// holding a preview cut to the threshold's height that fades out downwards, and the link
// "Full Text" below it. A press on the preview or the link asks for the full text.
class ReferenceTextPanel final : public QWidget {
    Q_OBJECT

public:
    static inline const QString kFullTextLink = QStringLiteral("Full Text");

    explicit ReferenceTextPanel(ReferenceHeightNotifier& notifier, QWidget* parent = nullptr);

    void setHtml(const QString& html);
    const QString& html() const { return html_; }
    void setThreshold(int threshold);
    void setBackground(const QColor& background);
    void setLinkLook(const TextStyle& style, const QColor& color);

    bool isShortened() const;
    QLabel* fullTextLink() const { return link_; }
    // The preview's area while shortened.
    QRect previewRect() const;
    const SafeHtmlDocument& document() const { return document_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

signals:
    void fullTextRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The text's height laid out at this width.
    double measure(int width) const;
    void remeasure();
    int shortenedHeight() const;
    void placeLink();
    void paintPreview(QPainter& painter);

    ReferenceHeightNotifier& notifier_;
    QString html_;
    mutable SafeHtmlDocument document_;
    // Laid out at the preview's width; only while shortened.
    SafeHtmlDocument preview_;
    int threshold_ = 60;
    QColor background_ = Qt::white;
    QLabel* link_;
};

}  // namespace quillmere
