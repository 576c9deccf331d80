#pragma once

#include <QCoroTask>
#include <QFrame>
#include <QString>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;

namespace quillmere {

struct EngineTheme;

// A dialog of the page host: a title, a text and a row of text buttons at the end, on the
// theme's surface with rounded corners. A button closes the dialog with its label as the result.
// Titles and texts are shown as typed, never as markup.
class AlertDialogCard final : public QFrame {
    Q_OBJECT

public:
    static constexpr int kWidth = 320;
    static constexpr int kRadius = 28;

    struct Fields {
        QString title;
        QString content;
        std::vector<QString> actions;
    };

    AlertDialogCard(Fields fields, const EngineTheme& theme, QWidget* parent = nullptr);

    // Shows the dialog on the page host of the context's window and waits: the label of the
    // button pressed, none when it closed otherwise (Escape, a tap beside it, the host going).
    [[nodiscard]] static QCoro::Task<std::optional<QString>> showAndWait(
        QWidget* context, Fields fields, const EngineTheme& theme, bool barrierDismissible = true);

    QLabel* titleLabel() const { return title_; }
    QLabel* contentLabel() const { return content_; }
    const std::vector<QPushButton*>& actionButtons() const { return buttons_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

private:
    QLabel* title_;
    QLabel* content_;
    std::vector<QPushButton*> buttons_;
};

}  // namespace quillmere
