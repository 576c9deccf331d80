#pragma once

#include <QColor>
#include <QVBoxLayout>
#include <QWidget>
#include <optional>

#include "quillmere/src/mixins/widget_slot.h"
#include "quillmere/src/reusable_widgets/expansion_tile_header.h"

namespace quillmere {

// A card with rounded corners over a soft drop shadow, both painted by the card itself (an
// effect on a large subtree would repaint all of it at every change). Its border, when it has
// one, is drawn over the content, so a content's background never hides it.
class ShadowCard final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kShadowReach = 4;
    static constexpr double kRadius = 4.0;

    explicit ShadowCard(QWidget* parent = nullptr);

    // Replaces (and destroys) the content there before, unless it is the same.
    void setContent(QWidget* content);
    QWidget* content() const { return content_.widget(); }

    void setShadowColor(const QColor& color);
    const QColor& shadowColor() const { return shadow_; }
    void setFill(const QColor& color);
    void setBorder(const std::optional<BoxBorder>& border);
    const std::optional<BoxBorder>& border() const { return border_; }
    // The card's rectangle inside the room left for the shadow.
    QRectF cardRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class BorderOverlay;

    QVBoxLayout* layout_;
    WidgetSlot content_;
    BorderOverlay* overlay_;
    QColor shadow_ = QColor(0, 0, 0, 0x40);
    QColor fill_ = Qt::white;
    std::optional<BoxBorder> border_;
};

}  // namespace quillmere
