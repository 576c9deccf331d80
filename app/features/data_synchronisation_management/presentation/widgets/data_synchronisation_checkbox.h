#pragma once

#include <QCheckBox>
#include <functional>

namespace tarnwell {

// One tick box of the selection page with its label after it. The flag it sets belongs to the
// page, which must outlive the box; after a change the page is told, so it can show every flag
// again.
class DataSynchronisationCheckbox : public QCheckBox {
    Q_OBJECT
public:
    DataSynchronisationCheckbox(const QString& label, bool* flag, std::function<void()> changed,
                                QWidget* parent = nullptr);

    // Sets the box's own flag to the value.
    virtual void checkboxOnChange(bool value);
    // Shows the flag as it stands, without counting as a change.
    void showFlag();

protected:
    bool* flag_;

private:
    std::function<void()> changed_;
};

}  // namespace tarnwell
