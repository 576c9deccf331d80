#pragma once

#include <QObject>

class QLabel;
class QWidget;

namespace tarnwell {

// Makes every text of a view, and of the views later added to it, selectable with the mouse
// or touch. The context menu of a selection offers copying only: there is no select-all. The
// texts of buttons and tappable views stay theirs, so those keep their taps.
class SelectableTextArea : public QObject {
    Q_OBJECT
public:
    static inline const QString kCopy = QStringLiteral("Copy");

    explicit SelectableTextArea(QWidget* area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void adopt(QWidget* view);
    void makeSelectable(QLabel* label);
    static bool isPartOfATappable(const QLabel* label);
};

}  // namespace tarnwell
