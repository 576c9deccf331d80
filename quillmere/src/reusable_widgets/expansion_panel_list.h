#pragma once

#include <QColor>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

namespace quillmere {

class ExpandIcon;
class ExpansionBody;
class ExpansionMotion;
class ExpansionTileHeader;

// A list of panels of which at most one is open. Each panel is a header row ending in the expand
// icon and a body that opens and closes over 200 ms; a tap anywhere on a header opens or closes
// its panel, and opening one closes the one that was open. The owner hears every change by
// position: first the closing of the panel that was open, then the pressed one.
class ExpansionPanelList final : public QWidget {
    Q_OBJECT

public:
    using ExpansionCallback = std::function<void(int position, bool open)>;

    struct Panel {
        // Tells the panels apart: the one open keeps open when the panels are given anew.
        QString value;
        // The list takes both widgets.
        QWidget* header = nullptr;
        QWidget* body = nullptr;
        QColor background = Qt::white;
    };

    explicit ExpansionPanelList(ExpansionCallback onExpansion, QWidget* parent = nullptr);

    // Replaces the panels (destroying the ones before); the panel of the given value is open at
    // once, without animation.
    void setPanels(std::vector<Panel> panels, const std::optional<QString>& openValue);
    int panelCount() const { return static_cast<int>(panels_.size()); }
    QString valueAt(int position) const;
    QWidget* headerAt(int position) const;
    QWidget* bodyAt(int position) const;
    ExpansionTileHeader* headerRowAt(int position) const;
    ExpansionMotion* motionAt(int position) const;
    bool isOpen(int position) const;
    // The value of the open panel; none when all are closed.
    std::optional<QString> openValue() const;

    // What a tap on the panel's header does.
    void press(int position);

private:
    struct Shown {
        QString value;
        QWidget* frame;
        ExpansionTileHeader* header;
        QPointer<QWidget> content;
        ExpandIcon* icon;
        ExpansionBody* body;
        ExpansionMotion* motion;
    };

    Shown makePanel(Panel panel, bool open);
    void applyProgress(const Shown& panel);

    ExpansionCallback onExpansion_;
    QVBoxLayout* column_;
    std::vector<Shown> panels_;
};

}  // namespace quillmere
