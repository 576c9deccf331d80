#pragma once

#include <QColor>
#include <optional>

#include "quillmere/src/custom_widgets/tappable_widget.h"

class QLabel;

namespace quillmere {

struct TextStyle;

// A row of a title, an optional subtitle under it and a control before or after them; a tap
// on the row outside the control signals tapped while the row is tappable. Texts are plain.
class ControlTile final : public TappableWidget {
    Q_OBJECT

public:
    enum class Place { leading, trailing };

    // The row owns the control.
    ControlTile(QWidget* control, Place place, QWidget* parent = nullptr);

    // The title followed by " *" in the mark's colour when marked.
    void setTitle(const QString& title, const TextStyle& style, bool marked, const QColor& mark);
    // No subtitle hides the line.
    void setSubtitle(const std::optional<QString>& subtitle, const TextStyle& style);

    QWidget* control() const { return control_; }
    QLabel* titleLine() const { return title_; }
    QLabel* markLine() const { return mark_; }
    QLabel* subtitleLine() const { return subtitle_; }

private:
    QWidget* control_;
    QLabel* title_;
    QLabel* mark_;
    QLabel* subtitle_;
};

}  // namespace quillmere
