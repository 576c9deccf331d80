#pragma once

#include <QEasingCurve>
#include <QPointer>
#include <QWidget>

class QPropertyAnimation;
class QVBoxLayout;

namespace tarnwell {

class ExpandController;

// The moving part of an expandable box: a body that opens and closes with its controller over
// 300 ms. Collapsed it shows the collapsed view (none for nothing), expanded the expanded one;
// the height eases from the one to the other.
class ExpandablePanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDurationMs = 300;

    ExpandablePanel(ExpandController* controller, QWidget* collapsed, QWidget* expanded,
                    QEasingCurve curve, QWidget* parent = nullptr);

    QWidget* collapsedView() const { return collapsed_; }
    QWidget* expandedView() const { return expanded_; }
    bool isAnimating() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    void follow();
    // Once the movement ends: a shut panel shows its collapsed view, and the height is free.
    void settle();
    void showOnly(QWidget* view);
    int heightOf(const QWidget* view) const;

    ExpandController* controller_;
    QPointer<QWidget> collapsed_;
    QPointer<QWidget> expanded_;
    QPropertyAnimation* animation_;
};

}  // namespace tarnwell
