#pragma once

#include <QColor>
#include <QWidget>
#include <chrono>

class QLabel;

namespace quillmere {

// A message across the bottom of the page host: white text on the given colour, shown for a
// while. The host places and ends it.
class SnackBar final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHorizontalPadding = 16;
    static constexpr int kVerticalPadding = 14;

    SnackBar(const QString& text, const QColor& background, std::chrono::milliseconds duration,
             QWidget* parent);

    QString text() const;
    const QColor& background() const { return background_; }
    std::chrono::milliseconds duration() const { return duration_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* label_;
    QColor background_;
    std::chrono::milliseconds duration_;
};

}  // namespace quillmere
