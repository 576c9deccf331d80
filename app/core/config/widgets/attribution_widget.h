#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

#include "core/config/map_tile_provider.h"
#include "core/presentation/theme/text_style.h"
#include "core/presentation/widgets/map_overlay.h"

namespace tarnwell {

class TileCubit;

// A run of the credits row in one colour.
struct AttributionSpan {
    QString text;
    QColor color;

    bool operator==(const AttributionSpan&) const = default;
};

// One credit as the row shows it: a link is one tappable piece, its separator included.
struct AttributionPiece {
    QList<AttributionSpan> spans;
    // The address a tap opens; none for a plain credit.
    std::optional<QString> url;

    bool operator==(const AttributionPiece&) const = default;
};

// The credits of the current basemap over a map, on one line in a light box at the bottom
// centre of its parent, whose size it follows: 8 from the sides and 8 plus a gap of 8 from the
// bottom, shrunk as a whole when the parent is too narrow, never enlarged. Built again from
// MapConstants::tileLayer() on every state of the TileCubit (the one given, else the root
// view's, found when first shown). Credits are plain text; a tap on a link opens its address
// with the system.
class AttributionWidget : public MapOverlay {
    Q_OBJECT

public:
    static constexpr QRgb kLinkColor = 0xFF7827FF;
    static constexpr double kRadius = 4;
    static constexpr double kPadding = 2;
    static constexpr double kMargin = 8;
    static constexpr double kGap = 8;
    static constexpr int kBackgroundAlpha = 166;

    explicit AttributionWidget(QWidget* parent, std::shared_ptr<TileCubit> tileCubit = nullptr);

    // One piece per credit, in order: the name followed by "." when it equals the last credit's
    // name and by ", " otherwise; a link's name in purple, everything else black.
    static QList<AttributionPiece> getAttributionText(const QList<AttributionItem>& items);
    // Semibold, 12 pixels, line height 1.3333.
    static TextStyle textStyle();

    const QList<AttributionPiece>& pieces() const { return pieces_; }
    // Space kept free below the credits besides their own margin, for bars over the map.
    void setBottomInset(double inset);
    double bottomInset() const { return bottomInset_; }
    // How much the box is shrunk: 1 when it fits.
    double scale() const { return scale_; }
    // Where a piece lies, in this view's coordinates.
    QRectF pieceRect(int index) const;

protected:
    void place() override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void listenTo(std::shared_ptr<TileCubit> tileCubit);
    void refresh();
    // The box's size before shrinking.
    QSizeF naturalBoxSize() const;
    double lineHeight() const;
    // The piece under a point of this view that opens an address; -1 for none.
    int linkAt(QPointF point) const;

    std::shared_ptr<TileCubit> tileCubit_;
    QList<AttributionPiece> pieces_;
    QList<double> pieceWidths_;
    double scale_ = 1;
    double bottomInset_ = 0;
};

}  // namespace tarnwell
