#pragma once

#include "text_style.h"

namespace tarnwell {

// The application's type scale. Headings, titles and labels use Montserrat, body styles the
// default family; no style carries a colour. Every call gives a new, equal value.
class FigmaTextTheme {
public:
    static inline const QString kMontserrat = QStringLiteral("Montserrat");

    static TextStyle DisplayM();
    static TextStyle DisplayS();
    static TextStyle HeadlineL();
    static TextStyle HeadlineM();
    static TextStyle HeadlineS();
    static TextStyle TitleL();
    static TextStyle TitleM();
    static TextStyle TitleS();
    static TextStyle LabelL();
    static TextStyle LabelM();
    static TextStyle LabelS();

    static TextStyle BoySemiBoldXL();
    static TextStyle BodySemiBoldL();
    static TextStyle BodySemiBoldM();
    static TextStyle BodyMediumL();
    static TextStyle BodyMediumM();
    static TextStyle BodyMediumS();
    static TextStyle BodyRegularL();
    static TextStyle BodyRegularM();
    static TextStyle BodyRegularS();
};

}  // namespace tarnwell
