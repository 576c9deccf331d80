#pragma once

#include <QWidget>

namespace quillmere {

// The zoom control's place, 52 by 180; it offers no choice yet, so the zoom stays normal.
class ZoomController final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 52;
    static constexpr int kHeight = 180;

    explicit ZoomController(QWidget* parent = nullptr);
};

}  // namespace quillmere
