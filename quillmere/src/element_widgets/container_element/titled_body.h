#pragma once

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

#include "quillmere/src/font/text_style.h"

namespace quillmere {

// A column of a plain-text title, when there is one, above a body, with a gap below.
class TitledBody final : public QWidget {
    Q_OBJECT

public:
    explicit TitledBody(QWidget* parent = nullptr);

    // An empty title takes no room.
    void setTitle(const QString& title, const TextStyle& style);
    QLabel* title() const { return title_; }
    // Takes the body; the one there before is destroyed unless it is the same.
    void setBody(QWidget* body);
    QWidget* body() const { return body_; }
    void setBottomGap(int gap);

private:
    QVBoxLayout* layout_;
    QLabel* title_;
    QPointer<QWidget> body_;
};

}  // namespace quillmere
