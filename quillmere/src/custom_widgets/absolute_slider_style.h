#pragma once

#include <QProxyStyle>

namespace quillmere {

// A slider style under which a click on the groove moves the handle there, as touch sliders
// do, instead of paging towards it.
class AbsoluteSliderStyle final : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};

}  // namespace quillmere
