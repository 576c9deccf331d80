#pragma once

#include <QWidget>
#include <vector>

#include "erp_instance_picker_sources.h"
#include "features/erp_instance/domain/entities/erp_instance.h"

namespace tarnwell {

// The picker on a tablet in portrait: the background picture over the screen and on it a
// 400 by 650 card with the content, the menu as wide as the card inside its margins.
class TabletPortraitErpInstanceListScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDialogWidth = 400;
    static constexpr int kDialogHeight = 650;
    static constexpr int kMargin = 24;

    TabletPortraitErpInstanceListScreen(std::vector<ErpInstance> list,
                                        ErpInstancePickerSources sources, QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* image_;
    QWidget* dialog_;
};

}  // namespace tarnwell
