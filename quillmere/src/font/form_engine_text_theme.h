#pragma once

#include "quillmere/src/font/text_style.h"

namespace quillmere {

// The engine's fixed text styles, all in the platform's default font and without colour: views
// pick one and set the colour themselves. Every call gives a new, equal value.
class FormEngineTextTheme {
public:
    static TextStyle BodyRegularXXL();
    static TextStyle BodyRegularXL();
    static TextStyle BodyRegularL();
    static TextStyle BodyRegularM();
    static TextStyle BodyRegularS();
    static TextStyle BodyMediumXXL();
    static TextStyle BodyMediumL();
    static TextStyle BodySemiBoldXL();
    static TextStyle BodySemiBoldL();
    static TextStyle BodySemiBoldM();
};

}  // namespace quillmere
