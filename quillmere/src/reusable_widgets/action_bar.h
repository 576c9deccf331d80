#pragma once

#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

namespace quillmere {

class ViewContext;
struct EngineTheme;

// The bar across the top of the capture and editing screens: title, leading entry, left items,
// centred middle items, right items and the trailing entry, left to right. The bar takes
// ownership of the entries.
class ActionBar final : public QWidget {
    Q_OBJECT

public:
    struct Fields {
        QWidget* trailing = nullptr;
        QWidget* leading = nullptr;
        std::optional<std::vector<QWidget*>> leftItems;
        std::optional<std::vector<QWidget*>> rightItems;
        std::optional<std::vector<QWidget*>> middleItems;
        std::optional<QString> title;
        double height = 56;
    };

    ActionBar(Fields fields, const ViewContext& context, const EngineTheme& theme,
              QWidget* parent = nullptr);

    QSize sizeHint() const override;

private:
    void addGroup(const std::optional<std::vector<QWidget*>>& items);
    void addWithGap(QWidget* entry, int gap);

    int height_;
};

}  // namespace quillmere
