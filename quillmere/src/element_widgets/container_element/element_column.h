#pragma once

#include <QColor>
#include <QMargins>
#include <QVBoxLayout>
#include <QWidget>
#include <optional>
#include <vector>

namespace quillmere {

// A column of child element views, as tall as they are, inset by its margins; with a
// background colour it is a filled box.
class ElementColumn final : public QWidget {
    Q_OBJECT

public:
    explicit ElementColumn(QWidget* parent = nullptr);

    void setInsets(const QMargins& insets);
    // None: no fill of its own.
    void setBackground(const std::optional<QColor>& color);
    // The views in this order, each taken into the column.
    void place(const std::vector<QWidget*>& views);
    QVBoxLayout* column() const { return layout_; }

private:
    QVBoxLayout* layout_;
};

}  // namespace quillmere
