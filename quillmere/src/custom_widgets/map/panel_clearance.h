#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace quillmere {

// Keeps a floating panel off the controls of the screens under it (buttons, drop-downs, text
// and number fields of its window outside the panel's own layer). It watches the window's
// widgets and, once they have stopped moving for kSettleMs, says that the panel's place should
// be worked out again, so that a scrolling list does not make the panel jump at every step.
class PanelClearance final : public QObject {
    Q_OBJECT

public:
    static constexpr int kGap = 8;
    static constexpr int kSettleMs = 200;

    // panel: the floating panel, a child of its layer; the layer's subtree is never avoided.
    explicit PanelClearance(QWidget* panel);
    ~PanelClearance() override;

    // Where the panel goes when it would stand at wanted: wanted itself when that is clear of
    // the controls; otherwise the nearest clear top-left inside the layer, kGap from the
    // controls around it; wanted when no place is clear.
    QPoint placeFor(QPoint wanted) const;

    // The same over rectangles: the panel's rectangle at its wanted place, the bounds it must
    // stay inside and the rectangles to keep clear of, all in one coordinate system.
    static QPoint clearPlace(QRect panel, QRect bounds, const std::vector<QRect>& controls);
    // The shown, enabled controls of the panel's window, outside the layer, in the layer's
    // coordinates and clipped to what is visible of them.
    std::vector<QRect> controls() const;

signals:
    // The controls under the panel may have moved; they have been still for kSettleMs.
    void controlsSettled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isOutsideLayer(const QWidget* widget) const;

    QPointer<QWidget> panel_;
    QTimer settle_;
};

}  // namespace quillmere
