#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace quillmere {

// The dimmed layer under a dialog of the page host: it covers the host, holds the dialog at its
// centre (never wider or taller than itself less a margin) and takes every pointer event, so
// nothing under it can be used. A tap beside the dialog runs onDismiss when given.
class DialogBarrier final : public QWidget {
    Q_OBJECT

public:
    static inline const QColor kColor = QColor(0, 0, 0, 0x8A);
    static constexpr int kMargin = 40;

    DialogBarrier(QWidget* dialog, std::function<void()> onDismiss, QWidget* parent);

    QWidget* dialog() const { return dialog_; }
    bool dismissible() const { return static_cast<bool>(onDismiss_); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeDialog();

    QPointer<QWidget> dialog_;
    std::function<void()> onDismiss_;
};

}  // namespace quillmere
