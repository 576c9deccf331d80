/*
 * Gives code that asks a view context for its size one fixed answer, whatever window is showing.
 */
#pragma once

#include "quillmere/src/registry/view_context.h"

namespace quillmere::testing {

class FakeViewContext final : public ViewContext {
public:
    explicit FakeViewContext(QSizeF size = {1280, 800}) : size_(size) {}

    QSizeF viewSize() const override { return size_; }

private:
    QSizeF size_;
};

}  // namespace quillmere::testing
