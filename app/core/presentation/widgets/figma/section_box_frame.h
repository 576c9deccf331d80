#pragma once

#include <QColor>
#include <QFrame>
#include <optional>

class QVBoxLayout;

namespace tarnwell {

// The look of a section box: a full-width white box with a thin light border and corners
// rounded 8, padded 12 across and 14 down (20 and 16 on a tablet in portrait). Raised, it casts a
// light shadow.
class SectionBoxFrame : public QFrame {
    Q_OBJECT
public:
    static constexpr int kRadius = 8;

    explicit SectionBoxFrame(const QWidget* context, QWidget* parent = nullptr);

    // The column the box's rows go into; no spacing of its own.
    QVBoxLayout* column() const { return column_; }
    void setRaised(bool raised);
    // Another fill and border for the kinds of box that stand out; no border draws none.
    void setColors(QColor background, std::optional<QColor> border);
    bool isRaised() const { return raised_; }
    const std::optional<QColor>& border() const { return border_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* column_;
    bool raised_ = false;
    QColor background_ = Qt::white;
    std::optional<QColor> border_;
};

}  // namespace tarnwell
