#pragma once

#include <QWidget>

namespace quillmere {

// The empty view that stands in for an element that is not shown: it takes no room.
class InvisibleWidget final : public QWidget {
    Q_OBJECT

public:
    explicit InvisibleWidget(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {0, 0}; }
    QSize minimumSizeHint() const override { return {0, 0}; }
};

}  // namespace quillmere
