#pragma once

#include <QTimer>
#include <QWidget>
#include <optional>

#include "i_section_box.h"
#include "text_run.h"

namespace tarnwell {

class ExpandController;
class ExpandablePanel;
class SectionBoxFrame;
class SvgPicture;
class TextRunsView;

// The card behind an expandable box: a header that toggles the rows below it open and shut.
// The header shows its expanded text as soon as the card starts to open, and its one-line text
// only 200 ms after it starts to close, near the end of the 300 ms movement.
class ExpandableExtension : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeaderSwitchDelayMs = 200;

    ExpandableExtension(const QWidget* context, const ISectionBox::ElementContentList& rows,
                        bool expandedByDefault, QList<TextRun> headerSpans,
                        QList<TextRun> expandedHeaderSpans, std::optional<QString> trailingIcon,
                        QWidget* parent = nullptr);

    bool isExpanded() const { return isExpanded_; }
    ExpandController* controller() const { return controller_; }
    TextRunsView* header() const { return header_; }
    // None without a trailing icon.
    QWidget* trailingIcon() const { return trailingIcon_; }
    SvgPicture* arrow() const { return arrow_; }
    ExpandablePanel* panel() const { return panel_; }
    SectionBoxFrame* card() const { return card_; }

    // The view of a trailing icon name; none for none.
    static QWidget* trailingIconView(const std::optional<QString>& name, const QWidget* context);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void followController();
    void showHeader();

    QList<TextRun> headerSpans_;
    QList<TextRun> expandedHeaderSpans_;
    bool isExpanded_;
    ExpandController* controller_;
    QTimer collapseTimer_;
    SectionBoxFrame* card_;
    QWidget* headerRow_;
    TextRunsView* header_;
    QWidget* trailingIcon_;
    SvgPicture* arrow_;
    ExpandablePanel* panel_;
};

}  // namespace tarnwell
