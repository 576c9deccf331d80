#pragma once

#include <QColor>
#include <QMargins>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "quillmere/src/element_widgets/element_context.h"
#include "quillmere/src/reusable_widgets/engine_theme.h"
#include "quillmere/src/reusable_widgets/expansion_tile_header.h"

class QVBoxLayout;

namespace quillmere {

class ExpandIcon;
class ExpansionBody;
class ExpansionMotion;

// The engine's expandable tile: a header row in a box of its own (background while open and
// while closed, border, corner radius) that opens and closes a body over 200 ms. Without a
// trailing control the header ends in the expand icon, which turns by a half turn while
// opening. The body stays built while closed (hidden, so it takes no input). The open state is
// kept in the page storage under the storage key, so a tile made again in the same place keeps
// it; only taps change it, and the owner hears each change.
class CustomExpansionTile final : public QWidget {
    Q_OBJECT

public:
    // Lines along the tile's top and bottom edges.
    struct EdgeLines {
        QColor color = Qt::transparent;
        double width = 0.0;
    };

    struct Settings {
        std::optional<double> headerCornerRadius;
        std::optional<BoxBorder> headerBorder;
        // The tile takes the widgets it is given.
        QWidget* leading = nullptr;
        QWidget* title = nullptr;
        std::function<void(bool)> onExpansionChanged;
        QWidget* body = nullptr;
        std::optional<QColor> backgroundColor;
        std::optional<QColor> collapsedBackgroundColor;
        // None: the turning expand icon.
        QWidget* trailing = nullptr;
        bool initiallyExpanded = false;
        std::optional<QColor> textColor;
        std::optional<QColor> collapsedTextColor;
        // None: divider-coloured lines while open, transparent ones of width 1 while closed.
        std::optional<EdgeLines> shape;
        std::optional<EdgeLines> collapsedShape;
        QMargins headerInsets = QMargins(16, 0, 16, 0);
        std::shared_ptr<PageStorage> pageStorage;
        QString storageKey;
    };

    CustomExpansionTile(Settings settings, const EngineTheme& theme, QWidget* parent = nullptr);

    bool isExpanded() const;
    // The body's visible height share, 0 closed to 1 open.
    double heightFactor() const;
    // Turns of the expand icon, 0 closed to one half open.
    double iconTurns() const;
    ExpansionTileHeader* header() const { return header_; }
    ExpansionBody* bodyBox() const { return body_; }
    QWidget* body() const;
    ExpandIcon* expandIcon() const { return expandIcon_; }
    ExpansionMotion* motion() const { return motion_; }

    // The owner's new look for the next build; the body and the open state stay.
    void setHeaderBorder(const std::optional<BoxBorder>& border);
    void setBackgroundColors(std::optional<QColor> open, std::optional<QColor> closed);
    void setHeaderInsets(const QMargins& insets);
    void setOnExpansionChanged(std::function<void(bool)> onExpansionChanged);
    // Takes the control (the one there before goes); none: the turning expand icon.
    void setTrailing(QWidget* trailing);

    // What a tap on the header does.
    void toggle();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyProgress();
    EdgeLines currentLines() const;

    Settings settings_;
    QColor openTextColor_;
    QColor closedTextColor_;
    QColor openIconColor_;
    QColor closedIconColor_;
    EdgeLines openLines_;
    EdgeLines closedLines_;
    QVBoxLayout* column_;
    ExpansionTileHeader* header_;
    ExpansionBody* body_;
    ExpandIcon* expandIcon_ = nullptr;
    ExpansionMotion* motion_;
};

}  // namespace quillmere
