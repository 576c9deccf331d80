/*
 * Lays out a bar of fixed height as one horizontal row. The constructor does all the work: it
 * picks the tablet or the smaller measures once, then adds the entries from left to right through
 * addGroup and addWithGap, which skip what is absent.
 */
#include "quillmere/src/reusable_widgets/action_bar.h"

#include <QHBoxLayout>
#include <QLabel>

#include "quillmere/src/global/display_device_manager.h"
#include "quillmere/src/reusable_widgets/engine_theme.h"

namespace quillmere {

namespace {

constexpr int kItemGap = 12;

QLabel* makeBarTitle(const QString& title, bool tablet, const EngineTheme& theme) {
    auto* label = new QLabel(title);
    // Keeps a title such as "<b>A</b>" from being read as markup.
    label->setTextFormat(Qt::PlainText);
    TextStyle style = theme.textTheme.headlineMedium.withSize(tablet ? 20 : 16);
    style.height = tablet ? 10.0 / 9.0 : 8.0 / 7.0;
    label->setFont(style.toFont(label->font()));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, theme.colorScheme.onSurface);
    label->setPalette(palette);
    return label;
}

}  // namespace

ActionBar::ActionBar(Fields fields, const ViewContext& context, const EngineTheme& theme,
                     QWidget* parent)
    : QWidget(parent), height_(qRound(fields.height)) {
    const bool tablet = DisplayDeviceManager::isTablet(context);
    // Without this a child widget would not paint the Window colour set below.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, theme.colorScheme.surface);
    setPalette(palette);
    setFixedHeight(height_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* row = new QHBoxLayout(this);
    const int inset = tablet ? 28 : 16;
    row->setContentsMargins(inset, 0, inset, 0);
    // Each gap is its own spacing item, so the layout's spacing must stay zero or it would add to
    // them.
    row->setSpacing(0);
    if (fields.title) {
        row->addWidget(makeBarTitle(*fields.title, tablet, theme), 0, Qt::AlignVCenter);
        // Keeps the title off the entry after it.
        row->addSpacing(tablet ? 12 : 8);
    }
    addWithGap(fields.leading, tablet ? 12 : 8);
    addGroup(fields.leftItems);
    // This stretch and the one after the middle items share the spare width equally: 100 spare
    // pixels put 50 on each side.
    row->addStretch(1);
    addGroup(fields.middleItems);
    row->addStretch(1);
    addGroup(fields.rightItems);
    addWithGap(fields.trailing, tablet ? 12 : 4);
}

QSize ActionBar::sizeHint() const {
    return {QWidget::sizeHint().width(), height_};
}

void ActionBar::addGroup(const std::optional<std::vector<QWidget*>>& items) {
    if (!items) {
        return;
    }
    for (QWidget* item : *items) {
        addWithGap(item, kItemGap);
    }
}

void ActionBar::addWithGap(QWidget* entry, int gap) {
    if (!entry) {
        return;
    }
    // The cast holds because the constructor installs the row before it adds an entry.
    auto* row = static_cast<QHBoxLayout*>(layout());
    row->addWidget(entry, 0, Qt::AlignVCenter);
    // The gap follows the last entry too, on top of the bar's inset.
    row->addSpacing(gap);
}

}  // namespace quillmere
