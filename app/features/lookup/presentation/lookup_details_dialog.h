#pragma once

#include <QDialog>
#include <QPointer>
#include <vector>

#include "lookup_details_row.h"

class QFrame;
class QVBoxLayout;

namespace tarnwell {

// The details of a lookup entry: a title over one box of name and value rows, no buttons. It
// lies over the whole window under a dimmed backdrop and closes (rejected) on a tap outside its
// box and on Escape or Back. Opened, not run: whoever awaits its end deletes it.
//
// Note: a stand-in with plain rows until the detail panels' section box serves here.
class LookupDetailsDialog final : public QDialog {
    Q_OBJECT

public:
    // Over the window when given, else a window of its own.
    static LookupDetailsDialog* open(const QString& title,
                                     const std::vector<LookupDetailsRow>& rows, QWidget* window);

    QFrame* box() const { return box_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    LookupDetailsDialog(const QString& title, const std::vector<LookupDetailsRow>& rows,
                        QWidget* window);

    void addRow(QVBoxLayout* column, const LookupDetailsRow& row);
    QWidget* valueOf(const LookupDetailsRow& row);
    QWidget* linkList(const LookupDetailsRow& row);
    void coverWindow();

    QPointer<QWidget> window_;
    QFrame* box_;
};

}  // namespace tarnwell
