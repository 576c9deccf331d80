#pragma once

#include <QRect>
#include <functional>

class QWidget;

namespace quillmere {

class CameraAction;
class ViewContext;
struct EngineTheme;

// What the two camera screens share: their top bar and where their controls go.
class CameraScreenLayout {
public:
    static constexpr double kWideBody = 550;
    static constexpr int kColumnRightGap = 32;
    static constexpr int kNarrowTopGap = 52;

    // 72 high on a tablet, 52 on a phone.
    static int barHeight(const ViewContext& context);
    // The bar with the title at its start and the close icon at its end.
    static QWidget* makeBar(const QString& title, std::function<void()> onClose,
                            const ViewContext& context, const EngineTheme& theme, QWidget* parent);
    // The bar for the context: the current one while its height fits, else a new one in its
    // place.
    static QWidget* barFor(QWidget* current, const QString& title, std::function<void()> onClose,
                           const ViewContext& context, const EngineTheme& theme, QWidget* parent);
    // Beside a body wider than 550, a column 32 from the right edge with the flash slot above
    // the shutter panel, the zoom area before it; otherwise the flash slot at the top start
    // from 52 down, and the zoom area above the panel across the bottom.
    static void placeControls(const QRect& body, QWidget* flashSlot, QWidget* zoomArea,
                              CameraAction* action);
};

}  // namespace quillmere
