#pragma once

#include <QSizeF>

namespace quillmere {

// Where a view is being built. The widget side implements it; the engine's core reads only the
// size of the view it is built into.
class ViewContext {
public:
    virtual ~ViewContext() = default;

    // In logical pixels; a size that is not a number (NaN) means the size is unknown.
    virtual QSizeF viewSize() const = 0;
};

}  // namespace quillmere
