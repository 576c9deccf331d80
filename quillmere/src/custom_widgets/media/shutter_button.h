#pragma once

#include <QAbstractButton>
#include <QColor>

namespace quillmere {

// The shutter: a ring of 72 around a disc of 64. While recording the disc is clear and holds a
// rounded stop square.
class ShutterButton final : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int kRingSide = 72;
    static constexpr int kDiscSide = 64;
    static constexpr int kStopSide = 44;

    struct Look {
        QColor ring;
        QColor disc;
        QColor stop;
    };

    explicit ShutterButton(Look look, QWidget* parent = nullptr);

    void setLook(Look look);
    void setShowsStop(bool showsStop);
    bool showsStop() const { return showsStop_; }
    QSize sizeHint() const override { return {kRingSide, kRingSide}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look look_;
    bool showsStop_ = false;
};

}  // namespace quillmere
