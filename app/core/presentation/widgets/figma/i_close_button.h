#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "core/presentation/widgets/root_container/root_container_type.h"

namespace tarnwell {

class IDetailsWidget;

// The close control of a page's header. A press runs the callback with the button as context;
// kinds differ in look and in what follows the callback.
class ICloseButton : public QWidget {
    Q_OBJECT
public:
    using OnPressed = std::function<void(QWidget* context)>;

    const OnPressed& onPressed() const { return onPressed_; }

    // A new button of the same kind and callback, for a copy of the header.
    virtual ICloseButton* clone() const = 0;

    // A callback that closes the host when it shows a page of the type. The host is not kept
    // alive by the callback; once it is gone a press does nothing.
    static OnPressed closingWithTypeChecking(const std::shared_ptr<IDetailsWidget>& host,
                                             RootContainerType type);

protected:
    explicit ICloseButton(OnPressed onPressed, QWidget* parent = nullptr);

    // Runs the callback, when there is one.
    void press();

private:
    OnPressed onPressed_;
};

}  // namespace tarnwell
