#pragma once

#include <memory>

#include "quillmere/src/custom_widgets/tappable_widget.h"
#include "quillmere/src/enums/lookup_type.h"

class QToolButton;
class QLabel;

namespace quillmere {

class ElementContext;
class LookupEntry;

// A chosen entry: a rounded card with an accent bar along its left side, the entry's text
// and, while editable, a close button. A contact lookup shows the name (medium weight) with
// the summary at the right; other kinds the entry's display name. A tap on the card signals
// tapped, the close button removeRequested.
class LookupEntryCard final : public TappableWidget {
    Q_OBJECT

public:
    LookupEntryCard(std::shared_ptr<const LookupEntry> entry, LookupType lookupType, bool editable,
                    const ElementContext& context, QWidget* parent = nullptr);

    const std::shared_ptr<const LookupEntry>& entry() const { return entry_; }
    QLabel* titleLine() const { return title_; }
    QLabel* summaryLine() const { return summary_; }
    // Null while read-only.
    QToolButton* closeButton() const { return close_; }

signals:
    void removeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<const LookupEntry> entry_;
    QLabel* title_;
    QLabel* summary_ = nullptr;
    QToolButton* close_ = nullptr;
    QColor accent_;
};

}  // namespace quillmere
