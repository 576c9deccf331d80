#pragma once

#include <QWidget>

namespace tarnwell {

// One row of a light grey group panel that is drawn row by row: the first row has the panel's
// rounded top, the last its rounded bottom and a gap below.
class GroupPanelRow final : public QWidget {
    Q_OBJECT
public:
    enum class Place { first, middle, last };

    static constexpr int kRadius = 12;
    static constexpr int kPadding = 16;
    static constexpr int kGapBelow = 16;

    GroupPanelRow(QWidget* content, Place place, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Place place_;
};

}  // namespace tarnwell
