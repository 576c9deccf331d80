#pragma once

#include <QDialog>
#include <QPointer>

class QFrame;
class QTextEdit;

namespace quillmere {

class SafeHtmlDocument;

// The whole reference text over the form's window: a white box with rounded corners at full
// width between the margins (168 left and right and 16 above and below in landscape, 16 all
// round in portrait, following the window while open), at most 80% of the window's height,
// scrolling what does not fit. Escape or a press beside the box closes it. Opened, not run
// modally; it deletes itself when closed.
class ReferenceTextDialog final : public QDialog {
    Q_OBJECT

public:
    static ReferenceTextDialog* open(const QString& html, QWidget* over);

    QTextEdit* textView() const { return view_; }
    QFrame* box() const { return box_; }
    const SafeHtmlDocument& document() const;
    // The margins for a window of this size.
    static QMargins marginsFor(const QSize& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ReferenceTextDialog(const QString& html, QWidget* over);

    void followWindow();
    void placeBox();

    QPointer<QWidget> over_;
    QFrame* box_;
    QTextEdit* view_;
    SafeHtmlDocument* document_;
};

}  // namespace quillmere
