#pragma once

#include <QFrame>

namespace quillmere {

class ProgressRing;
struct EngineTheme;

// The modal card shown while chosen files are copied into a question: a spinning ring centred in
// a box 320 wide on the theme's surface.
class UploadProgressDialog final : public QFrame {
    Q_OBJECT

public:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 120;

    explicit UploadProgressDialog(const EngineTheme& theme, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {kWidth, kHeight}; }
    ProgressRing* ring() const { return ring_; }

private:
    ProgressRing* ring_;
};

}  // namespace quillmere
