#pragma once

#include <QColor>
#include <QHBoxLayout>
#include <QPointer>
#include <QWidget>
#include <optional>

namespace quillmere {

// A line drawn around a box: its colour and width.
struct BoxBorder {
    QColor color;
    double width = 1.0;

    bool operator==(const BoxBorder&) const = default;
};

// The header row of an expandable view: leading, title and trailing in a box with its own
// background, border and corner radius, at least 48 high. A tap or Space or Enter anywhere on
// it asks to open or close; while pressed it is shaded.
class ExpansionTileHeader final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMinHeight = 48;

    explicit ExpansionTileHeader(QWidget* parent = nullptr);

    // Each replaces (and destroys) the widget there before; null leaves the place empty.
    void setLeading(QWidget* leading);
    void setTitle(QWidget* title);
    void setTrailing(QWidget* trailing);
    QWidget* leading() const { return leading_; }
    QWidget* title() const { return title_; }
    QWidget* trailing() const { return trailing_; }

    void setInsets(const QMargins& insets);
    void setBackground(const QColor& color);
    const QColor& background() const { return background_; }
    void setBorder(const std::optional<BoxBorder>& border);
    const std::optional<BoxBorder>& border() const { return border_; }
    void setCornerRadius(double radius);
    // The colour of texts that set none of their own.
    void setTextColor(const QColor& color);

signals:
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void place(QPointer<QWidget>& slot, QWidget* widget, int index, int stretch);

    QHBoxLayout* row_;
    QPointer<QWidget> leading_;
    QPointer<QWidget> title_;
    QPointer<QWidget> trailing_;
    QColor background_ = Qt::transparent;
    std::optional<BoxBorder> border_;
    double radius_ = 0.0;
    bool pressed_ = false;
};

}  // namespace quillmere
