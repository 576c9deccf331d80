#pragma once

#include <QColor>
#include <QPushButton>
#include <functional>

namespace quillmere {

class ViewContext;
struct EngineTheme;

// The compact filled button of the capture screens' bars ("Done", "Cancel"). Without an action
// it is disabled and shows the disabled background.
class SmallElevatedButton final : public QPushButton {
    Q_OBJECT

public:
    struct Fields {
        QString label;
        std::function<void()> onPressed;
        QColor backgroundColor;
        QColor disabledBackgroundColor;
        QColor foregroundColor;
    };

    SmallElevatedButton(Fields fields, const ViewContext& context, const EngineTheme& theme,
                        QWidget* parent = nullptr);

    // What the button fills itself with now.
    QColor currentBackground() const;

private:
    void applyStyle(const ViewContext& context, const EngineTheme& theme);

    Fields fields_;
};

}  // namespace quillmere
