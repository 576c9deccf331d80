#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "quillmere/src/global/i_overlay_layer.h"

namespace quillmere {

class OverlayEntry;

// The overlay of a window: a layer over all of the window's content that shows the floating
// panels of OverlayManager's entries, each entry's view built by its builder with this layer as
// parent. The layer covers the window and follows its size, but takes the pointer only over its
// children, so the screens under it stay usable; without entries it is hidden.
class OverlayLayerWidget final : public QWidget {
    Q_OBJECT

public:
    // The layer of the widget's window, made on first use.
    static OverlayLayerWidget* of(QWidget* widget);

    // What OverlayManager inserts into; it stops working when the layer goes.
    std::shared_ptr<IOverlayLayer> layer() const;
    // The views of the entries now inserted, in order of insertion.
    std::vector<QWidget*> entryViews() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    class Handle;

    explicit OverlayLayerWidget(QWidget* window);

    void insertEntry(const std::shared_ptr<OverlayEntry>& entry);
    void removeEntry(const OverlayEntry& entry);
    void updateMask();

    std::shared_ptr<Handle> handle_;
    std::vector<std::pair<const OverlayEntry*, QPointer<QWidget>>> entries_;
};

}  // namespace quillmere
