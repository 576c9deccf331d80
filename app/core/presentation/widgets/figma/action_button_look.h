#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QRectF>
#include <QString>
#include <optional>

#include "core/presentation/theme/text_style.h"

namespace tarnwell {

// The colour pairs of the header action buttons. The inactive ones are disabled buttons.
enum class ActionButtonVariant { primary, secondary, destructive, inactiveLight, inactiveDark };

struct ActionButtonColors {
    QColor background;
    QColor foreground;

    bool operator==(const ActionButtonColors&) const = default;
};

// The face every action button of a page header shares: a flat rounded button (radius 30, no
// elevation) with an SVG icon in its own colours above or beside a label, or a label alone.
// Icon and label make one centred row that breaks into two lines when the cell is too narrow,
// and the label wraps further when it must. Sizes follow the window the button lies in: on a
// tablet in portrait the icon is 20 (else 16), the gap 6 (else 4) and the label the large
// semi-bold body unchanged (else at 14 with a line of 20), scaled by the system text scale.
class ActionButtonLook : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr double kRadius = 30;
    static constexpr int kPaddingTop = 12;
    // Below the row of icon and label, and below the label in it.
    static constexpr int kIconLayoutPaddingBottom = 12;
    static constexpr int kLabelPaddingBottom = 4;
    static constexpr int kLabelOnlyPaddingBottom = 16;
    static constexpr int kIconSize = 16;
    static constexpr int kTabletPortraitIconSize = 20;
    static constexpr int kGap = 4;
    static constexpr int kTabletPortraitGap = 6;

    static ActionButtonColors colorsOf(ActionButtonVariant variant);
    static bool isInactive(ActionButtonVariant variant);

    // An empty icon key gives the label-only layout. An inactive variant disables the button.
    ActionButtonLook(QString label, QString iconKey, ActionButtonVariant variant,
                     QWidget* parent = nullptr);

    const QString& label() const { return label_; }
    const QString& iconKey() const { return iconKey_; }
    ActionButtonVariant variant() const { return variant_; }
    ActionButtonColors colors() const { return colorsOf(variant_); }
    bool hasIcon() const { return !iconKey_.isEmpty(); }

    void setLabel(QString label);
    void setIconKey(QString iconKey);
    void setVariant(ActionButtonVariant variant);
    // A gap between icon and label that stays the same on every device.
    void setFixedGap(int gap);

    // Chosen for the window the button lies in now.
    int iconSize() const;
    int gap() const;
    TextStyle labelStyle() const;
    // Where the icon and the label's text block lie at the button's current width.
    QRectF iconRect() const;
    QRectF labelRect() const;
    // The label's lines at the current width.
    int labelLineCount() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Arrangement;
    Arrangement arrange(double width) const;
    void refit();

    QString label_;
    QString iconKey_;
    ActionButtonVariant variant_;
    std::optional<int> fixedGap_;
};

}  // namespace tarnwell
