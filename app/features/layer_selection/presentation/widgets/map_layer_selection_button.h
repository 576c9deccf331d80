#pragma once

#include <QPushButton>
#include <memory>

namespace tarnwell {

class LayerSelectionCubit;

// The map's "Layers" button, 48 high: the layers icon at 20 × 20, a gap of 6 and "Layers" in
// white, inset 16 at the sides and 14 above and below. A press empties the details page stacks,
// loads the layers of the LayerSelectionCubit (the one given, else the root view's) and then
// logs the panel's view, each step awaited; a failed load ends the press there, logged.
class MapLayerSelectionButton : public QPushButton {
    Q_OBJECT

public:
    static constexpr int kHeight = 48;
    static constexpr int kIconSize = 20;
    static constexpr int kGap = 6;
    static inline const QString kLabel = QStringLiteral("Layers");
    static inline const QString kIcon = QStringLiteral("assets/icons/layers.svg");

    explicit MapLayerSelectionButton(QWidget* parent = nullptr,
                                     std::shared_ptr<LayerSelectionCubit> cubit = nullptr);

private:
    void press();

    std::shared_ptr<LayerSelectionCubit> cubit_;
};

}  // namespace tarnwell
