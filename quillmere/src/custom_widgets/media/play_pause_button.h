#pragma once

#include "quillmere/src/custom_widgets/tappable_widget.h"

namespace quillmere {

// A round-cornered pause mark while playing, a round-cornered play mark otherwise, in one colour.
class PlayPauseButton final : public TappableWidget {
    Q_OBJECT

public:
    static constexpr int kSide = 40;

    PlayPauseButton(QColor colour, QWidget* parent = nullptr);

    void setPlaying(bool playing);
    bool showsPause() const { return playing_; }
    QSize sizeHint() const override { return {kSide, kSide}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
    bool playing_ = true;
};

}  // namespace quillmere
