#pragma once

#include <QColor>
#include <QString>

#include "core/presentation/widgets/figma/figma_i_round_button.h"

namespace tarnwell {

// The looks of the stage buttons: a semi-bold white label after a 24 by 24 icon.
class DataSynchronisationButtonLook {
public:
    // The buttons of the synchronisation pages are no narrower on a tablet, where they keep
    // to their own width.
    static constexpr int kMinimumWidth = 240;

    // Purple and enabled.
    static FigmaRoundButtonOptions active(const QWidget* parent, const QString& iconKey);
    // In the colour while the button cannot be pressed; the icon keeps its colours.
    static FigmaRoundButtonOptions disabled(const QWidget* parent, const QString& iconKey,
                                            const QColor& background);
    // Purple, enabled, a semi-bold label without an icon.
    static FigmaRoundButtonOptions labelOnly();
    // Purple label on light grey: the page's second choice.
    static FigmaRoundButtonOptions secondary();
    // The 24 by 24 icon and the least width.
    static void fit(FigmaIRoundButton* button);
};

}  // namespace tarnwell
