#pragma once

#include <QWidget>
#include <optional>
#include <vector>

class QHBoxLayout;
class QScrollArea;
class QVBoxLayout;

namespace tarnwell {

// The scrolling column the synchronisation pages are laid out in. On a phone it spans the width
// inside side margins and starts near the top; on a tablet it keeps to a readable width in the
// middle and, when asked, sits centred between top and bottom. Each row says how it stands on
// either: across the column's width, or at its own width to the left or centre. The layout
// follows the window across the phone and tablet line.
class SynchronisationPageColumn : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTabletWidth = 560;
    static constexpr int kPhoneMargin = 24;
    static constexpr int kPhoneTop = 48;
    static constexpr int kTabletMargin = 48;

    // std::nullopt stretches the row across the column.
    struct Placement {
        std::optional<Qt::Alignment> phone;
        std::optional<Qt::Alignment> tablet;
    };

    static inline const Placement kLeft{Qt::AlignLeft, Qt::AlignLeft};
    static inline const Placement kAcross{std::nullopt, std::nullopt};
    static inline const Placement kCentred{Qt::AlignHCenter, Qt::AlignHCenter};
    static inline const Placement kLeftThenCentred{Qt::AlignLeft, Qt::AlignHCenter};
    static inline const Placement kAcrossThenCentred{std::nullopt, Qt::AlignHCenter};
    static inline const Placement kAcrossThenLeft{std::nullopt, Qt::AlignLeft};

    explicit SynchronisationPageColumn(bool centredOnTablet, QWidget* parent = nullptr);

    void addRow(QWidget* row, Placement placement);
    void addSpacing(int height);
    bool isPhoneLayout() const { return phoneLayout_.value_or(true); }
    QScrollArea* scrollArea() const { return scroll_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Row {
        QWidget* view;
        Placement placement;
    };
    void applyDeviceLayout();

    bool centredOnTablet_;
    QScrollArea* scroll_;
    QVBoxLayout* outer_;
    QHBoxLayout* middle_;
    QWidget* column_;
    QVBoxLayout* rows_;
    std::vector<Row> placed_;
    std::optional<bool> phoneLayout_;
};

}  // namespace tarnwell
