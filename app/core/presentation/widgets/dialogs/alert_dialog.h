#pragma once

#include <QDialog>

class QPushButton;
class QVBoxLayout;
class QHBoxLayout;

namespace tarnwell {

// A modal dialog in the application's look: a title, a content and text actions along the
// bottom right. It deletes itself once closed; open() shows it without blocking.
class AlertDialog : public QDialog {
    Q_OBJECT
public:
    // An empty title shows none.
    AlertDialog(const QString& title, QWidget* parent);

    // The content goes below the title; the dialog takes it over.
    void setContent(QWidget* content);
    // A text action, added right of the earlier ones; the caller connects what it does.
    QPushButton* addAction(const QString& text);
    // A plain text as the content.
    void setText(const QString& text);

private:
    QVBoxLayout* layout_;
    QHBoxLayout* actions_;
};

}  // namespace tarnwell
