#pragma once

#include <QLabel>
#include <QWidget>

namespace quillmere {

// The header of one accordion panel: its title and, when there is one, the error text in red
// below it, on #EEEEEE.
class AccordionPanelHeader final : public QWidget {
    Q_OBJECT

public:
    explicit AccordionPanelHeader(QWidget* parent = nullptr);

    void setTitle(const QString& title);
    // An empty text shows no subtitle.
    void setErrorText(const QString& text);
    QLabel* title() const { return title_; }
    QLabel* subtitle() const { return subtitle_; }

private:
    QLabel* title_;
    QLabel* subtitle_;
};

}  // namespace quillmere
