#pragma once

#include <QPointer>
#include <QWidget>

namespace tarnwell::engine {

// The engine's output: a widget that holds the module's root view and tells when that view has
// painted. While the window that holds it is hidden, a frame is drawn off screen, as a GPU-backed
// engine would draw it into its surface, so that the first frame can come before the window shows.
class EngineView : public QWidget {
    Q_OBJECT
public:
    explicit EngineView(QWidget* parent = nullptr);

    void setRootView(QWidget* rootView);
    QWidget* rootView() const { return rootView_; }
    void scheduleFrame();

signals:
    void framePainted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void produceFrame();

    QPointer<QWidget> rootView_;
    bool frameScheduled_ = false;
};

}  // namespace tarnwell::engine
