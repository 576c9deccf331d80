#pragma once

#include <memory>

#include "i_name_widget.h"
#include "i_value_widget.h"

namespace tarnwell {

// One row of a section box: a name and a value. A description; build makes a new view at every
// call, the context being a view in the window the row will show in.
class IElementContent {
public:
    IElementContent(std::shared_ptr<INameWidget> nameWidget,
                    std::shared_ptr<IValueWidget> valueWidget)
        : nameWidget_(std::move(nameWidget)), valueWidget_(std::move(valueWidget)) {}
    virtual ~IElementContent() = default;

    // None for the HTML kinds without a name.
    const std::shared_ptr<INameWidget>& nameWidget() const { return nameWidget_; }
    const std::shared_ptr<IValueWidget>& valueWidget() const { return valueWidget_; }

    virtual QWidget* build(const QWidget* context) const = 0;

private:
    std::shared_ptr<INameWidget> nameWidget_;
    std::shared_ptr<IValueWidget> valueWidget_;
};

}  // namespace tarnwell
