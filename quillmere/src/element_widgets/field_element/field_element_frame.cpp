/*
 * Stacks label row, field and help line in one column. The column itself has no spacing: the gaps
 * are margins inside the label row and the help line, so hiding a part removes its gap as well.
 */
#include "quillmere/src/element_widgets/field_element/field_element_frame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "quillmere/src/reusable_widgets/natural_width_label.h"

namespace quillmere {

// column_ must stay declared before field_ in the class, since field_ is constructed from it.
FieldElementFrame::FieldElementFrame(QWidget* parent)
    : QWidget(parent), column_(new QVBoxLayout(this)), field_(column_, 1) {
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);

    labelRow_ = new QWidget(this);
    auto* row = new QHBoxLayout(labelRow_);
    row->setContentsMargins(0, 0, 0, 8);
    row->setSpacing(0);
    caption_ = new NaturalWidthLabel(labelRow_);
    requiredMark_ = new NaturalWidthLabel(labelRow_);
    requiredMark_->setWordWrap(false);
    requiredMark_->setText(QStringLiteral(" *"));
    requiredMark_->hide();
    row->addWidget(caption_, 0, Qt::AlignLeft | Qt::AlignTop);
    row->addWidget(requiredMark_, 0, Qt::AlignLeft | Qt::AlignTop);
    // Takes up the spare width, so the mark stays right beside the caption.
    row->addStretch(1);
    column_->addWidget(labelRow_);

    helpLine_ = new NaturalWidthLabel(this);
    helpLine_->setContentsMargins(0, 4, 0, 0);
    helpLine_->hide();
    column_->addWidget(helpLine_);
}

void FieldElementFrame::setField(QWidget* field) {
    field_.set(field);
}

}  // namespace quillmere
