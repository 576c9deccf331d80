#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

#include "core/presentation/utils/page_switcher.h"

namespace tarnwell {

// The tablet level of a screen with variants: the loader until the event loop has completed
// one turn, then the portrait variant when its own space is not wider than tall, else the
// landscape one, decided again at every resize without showing the loader.
class TabletOrientationView : public QWidget {
    Q_OBJECT
public:
    // Builds a variant as a child of the given view, so that it can ask about its window.
    using ViewFactory = std::function<QWidget*(QWidget* parent)>;

    TabletOrientationView(ViewFactory landscape, ViewFactory portrait, QWidget* parent = nullptr);

    QWidget* current() const { return pages_.current(); }
    bool isLoading() const { return !ready_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void becomeReady();
    void showVariantForShape();

    ViewFactory landscape_;
    ViewFactory portrait_;
    PageSwitcher pages_;
    bool ready_ = false;
    std::optional<bool> portraitShown_;
};

}  // namespace tarnwell
