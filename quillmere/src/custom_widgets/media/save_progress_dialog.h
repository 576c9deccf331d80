#pragma once

#include <QFrame>

class QProgressBar;

namespace quillmere {

struct EngineTheme;

// The modal card shown while a drawing is saved: a linear bar 320 wide in the primary colour.
class SaveProgressDialog final : public QFrame {
    Q_OBJECT

public:
    static constexpr int kBarWidth = 320;

    explicit SaveProgressDialog(const EngineTheme& theme, QWidget* parent = nullptr);

    // From 0 to 1.
    void setProgress(double progress);
    double progress() const { return progress_; }

private:
    QProgressBar* bar_;
    double progress_ = 0;
};

}  // namespace quillmere
