#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

namespace tarnwell {

class ActionableDetailsWidgetNotifier;

// One place of the split-screen job page's buttons: the button made for the details' actionable
// flag, made again at every change of the flag.
class ActionableButtonSlot : public QWidget {
    Q_OBJECT
public:
    using ButtonFor = std::function<QWidget*(bool actionable)>;

    // Without a notifier the details count as actionable.
    ActionableButtonSlot(std::shared_ptr<ActionableDetailsWidgetNotifier> actionable,
                         ButtonFor buttonFor, QWidget* parent = nullptr);

    QWidget* button() const { return button_; }

private:
    void rebuild();

    std::shared_ptr<ActionableDetailsWidgetNotifier> actionable_;
    ButtonFor buttonFor_;
    QPointer<QWidget> button_;
};

}  // namespace tarnwell
