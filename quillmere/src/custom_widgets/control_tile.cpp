/*
 * Lays out a control beside a title, its mark and a subtitle, and styles the three texts. The
 * constructor fixes the arrangement once; the two setters then change only text, look and
 * visibility, so they can be called again at any time.
 */
#include "quillmere/src/custom_widgets/control_tile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "quillmere/src/font/text_style.h"

namespace quillmere {

namespace {

void styleTileLabel(QLabel& label, const TextStyle& style) {
    label.setFont(style.toFont(label.font()));
    QPalette palette = label.palette();
    // A style without a colour leaves the label with the colour it had, which may come from an
    // earlier call.
    if (style.color) {
        palette.setColor(QPalette::WindowText, *style.color);
    }
    label.setPalette(palette);
}

}  // namespace

ControlTile::ControlTile(QWidget* control, Place place, QWidget* parent)
    : TappableWidget(parent),
      control_(control),
      title_(new QLabel()),
      mark_(new QLabel()),
      subtitle_(new QLabel()) {
    // The labels are made without a parent; they become children of the tile when the nested
    // layouts join this row, which belongs to it.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(8);
    auto* texts = new QVBoxLayout();
    texts->setSpacing(2);
    auto* titleRow = new QHBoxLayout();
    titleRow->setSpacing(0);
    for (QLabel* label : {title_, mark_, subtitle_}) {
        // Plain format shows markup characters in a text as they are typed.
        label->setTextFormat(Qt::PlainText);
    }
    title_->setWordWrap(true);
    subtitle_->setWordWrap(true);
    mark_->setText(QStringLiteral(" *"));
    titleRow->addWidget(title_, 1);
    titleRow->addWidget(mark_, 0, Qt::AlignTop);
    texts->addLayout(titleRow);
    texts->addWidget(subtitle_);
    subtitle_->hide();
    if (place == Place::leading) {
        row->addWidget(control, 0, Qt::AlignVCenter);
        row->addLayout(texts, 1);
    } else {
        row->addLayout(texts, 1);
        row->addWidget(control, 0, Qt::AlignVCenter);
    }
}

void ControlTile::setTitle(const QString& title, const TextStyle& style, bool marked,
                           const QColor& mark) {
    title_->setText(title);
    styleTileLabel(*title_, style);
    // The mark shares the title's font and differs only in colour, so it works on a copy of the
    // style.
    TextStyle markStyle = style;
    markStyle.color = mark;
    styleTileLabel(*mark_, markStyle);
    mark_->setVisible(marked);
}

void ControlTile::setSubtitle(const std::optional<QString>& subtitle, const TextStyle& style) {
    // A missing subtitle and an empty one both hide the line, so no blank gap stays under the
    // title.
    subtitle_->setVisible(subtitle && !subtitle->isEmpty());
    subtitle_->setText(subtitle.value_or(QString()));
    styleTileLabel(*subtitle_, style);
}

}  // namespace quillmere
