#pragma once

#include <QObject>

namespace tarnwell {

// Whether the job's details beside an open form may act: false while a form is open in panel
// three of the split screen. Tells its listeners only when the flag changes.
class ActionableDetailsWidgetNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool isActionable() const { return actionable_; }

    void actionDetailsWidget();
    void inactionDetailsWidget();

signals:
    void changed();

private:
    void setActionable(bool actionable);

    bool actionable_ = true;
};

}  // namespace tarnwell
