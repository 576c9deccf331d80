#pragma once

#include <QWidget>

class QComboBox;

namespace tarnwell {

class FigmaRoundButtonLarge;

// The test options of test builds, under their heading in one bordered box: the choice of a
// demonstration form and the button that asks for it.
class TestOptionSection : public QWidget {
    Q_OBJECT
public:
    explicit TestOptionSection(QWidget* parent = nullptr);

    QComboBox* formDemoOption() const { return option_; }
    FigmaRoundButtonLarge* formDemoButton() const { return button_; }

signals:
    // "Form Demo" was pressed for the chosen form.
    void formDemoRequested(const QString& name);

private:
    QComboBox* option_;
    FigmaRoundButtonLarge* button_;
};

}  // namespace tarnwell
