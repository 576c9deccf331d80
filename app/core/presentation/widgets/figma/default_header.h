#pragma once

#include "i_header.h"

namespace tarnwell {

class ArrowBackButton;

// The header of a page in a window or a split panel: one row of the back button (while it may
// show), the title taking the width left, and the close button, all at the top; white, with
// rounded top corners.
class DefaultHeader : public IHeader {
    Q_OBJECT
public:
    static constexpr const char* kShadowCopyKey = "shadow-copy-widget-key";
    static constexpr int kCornerRadius = 8;

    DefaultHeader(DrawerTitle* title, ICloseButton* closeButton,
                  std::weak_ptr<IDetailsWidget> detailsWidget, QWidget* parent = nullptr);

    // A new header with a title of the same text, a copy of the close button and the same host,
    // keyed "shadow-copy-widget-key".
    DefaultHeader* shadowCopy() const;

    ArrowBackButton* backButton() const { return backButton_; }

    void refresh() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ArrowBackButton* backButton_;
};

}  // namespace tarnwell
