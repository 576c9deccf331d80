#pragma once

#include <QWidget>

namespace tarnwell {

class OopsBackButton;
class OopsMessageWidget;

// The column of every no-access variant: "Oops", 18 lower the sentence, on tablets 50 lower the
// contact message, then the Back button at the given gap, all aligned to one side.
class OopsContent : public QWidget {
    Q_OBJECT
public:
    OopsContent(Qt::Alignment alignment, bool withContactMessage, int backButtonGap,
                QWidget* parent);

    OopsMessageWidget* message() const { return message_; }
    OopsBackButton* backButton() const { return back_; }

private:
    OopsMessageWidget* message_ = nullptr;
    OopsBackButton* back_ = nullptr;
};

}  // namespace tarnwell
