#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPushButton>
#include <functional>
#include <optional>

#include "core/presentation/theme/text_style.h"

namespace tarnwell {

// What a round button may set over the theme's filled-button look; anything left out comes
// from the theme.
struct FigmaRoundButtonOptions {
    std::optional<QColor> backgroundColor;
    std::optional<QColor> disabledBackGroundColor;
    std::optional<QColor> disabledForeGroundColor;
    std::optional<QFont::Weight> fontWeight;
    std::optional<QColor> foregroundColor;
    // Shown before the label.
    QIcon icon;
    // The label's own style, which applies over the button's size and weight.
    std::optional<TextStyle> labelStyle;
};

// The base of the design's round call-to-action buttons: a label of the variant's size, padded in
// proportion to that size, enabled exactly when it has a press action.
class FigmaIRoundButton : public QPushButton {
    Q_OBJECT
public:
    double actualFontSize() const { return actualFontSize_; }
    // actualFontSize × 1.2 and × 0.8.
    double getHorizontalPaddingSize() const { return actualFontSize_ * 1.2; }
    double getVerticalPaddingSize() const { return actualFontSize_ * 0.8; }

protected:
    FigmaIRoundButton(QWidget* context, const QString& text, std::function<void()> onPressed,
                      FigmaRoundButtonOptions options, double actualFontSize);

    void resizeEvent(QResizeEvent* event) override;

private:
    void restyle();
    QString styleSheetFor(int radius) const;

    FigmaRoundButtonOptions options_;
    double actualFontSize_;
    int cornerRadius_ = -1;
};

}  // namespace tarnwell
