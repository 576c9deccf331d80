#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

namespace tarnwell {

// A paragraph of plain text, never read as markup, that wraps at blanks and breaks a word that
// is longer than a line wherever it must; line breaks in the text are kept. It takes the view's
// font and text colour.
class PlainTextParagraph : public QWidget {
    Q_OBJECT
public:
    explicit PlainTextParagraph(QString text, QWidget* parent = nullptr);

    const QString& text() const { return text_; }
    void setText(QString text);
    // Left or centred lines.
    void setAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const { return alignment_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void forgetLayout();

    QString text_;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    // Layouts asked for again and again at one width cost one laying out.
    mutable QHash<int, int> heightsByWidth_;
    mutable int naturalWidth_ = -1;
};

}  // namespace tarnwell
