#pragma once

#include <QComboBox>
#include <optional>

#include "quillmere/src/global/svg_icon.h"

namespace quillmere {

// The drop-down list of a drop-down form field: no frame or fill of its own, the engine's
// drop-down icon at its end (turned upside down while the menu is open), a menu as wide as
// the box, and entries that can be disabled. Texts are plain text.
class DropdownComboBox final : public QComboBox {
    Q_OBJECT

public:
    explicit DropdownComboBox(QWidget* parent = nullptr);

    void setIcons(SvgIcon enabled, SvgIcon disabled, double iconBox);
    // The entries' labels and enabled flags, in order.
    void setEntries(const QList<QPair<QString, bool>>& entries);
    bool isEntryEnabled(int index) const;
    bool isMenuOpen() const { return menuOpen_; }
    void setTextLook(const QFont& font, const QColor& color);

    void showPopup() override;
    void hidePopup() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<SvgIcon> enabledIcon_;
    std::optional<SvgIcon> disabledIcon_;
    double iconBox_ = 28;
    bool menuOpen_ = false;
    QColor textColor_;
};

}  // namespace quillmere
