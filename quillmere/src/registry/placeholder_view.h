#pragma once

#include <QString>

#include "quillmere/src/registry/element_view.h"

namespace quillmere {

// The view of an element kind whose widgets are not built yet: it only says what it stands for.
class PlaceholderView final : public ElementView {
public:
    explicit PlaceholderView(QString description) : description_(std::move(description)) {}

    const QString& description() const { return description_; }

private:
    QString description_;
};

}  // namespace quillmere
