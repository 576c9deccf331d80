/*
 * Lays out a record's details as a two-column grid under a title, with a Close button below. The
 * constructor picks the keys by kind and passes each to addRow, which builds the widget and files
 * it under its key. rowText later reads the text back from those same widgets, so tests see what
 * is on show and not the input values.
 */
#include "lookup_details_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "quillmere/src/custom_widgets/safe_html_document.h"
#include "quillmere/src/reusable_widgets/dialog_title_label.h"

namespace quillmere::testing {

namespace {

// Fixes both the choice and the order of rows for register records. Each key gets a row, whether
// or not the details contain it.
const QStringList kRegisterRows = {QStringLiteral("Name"),     QStringLiteral("Description"),
                                   QStringLiteral("Group"),    QStringLiteral("Type"),
                                   QStringLiteral("Sub Type"), QStringLiteral("Status")};

// A list one item a line; anything else its text form.
QString shownText(const Value& value) {
    if (const ValueList* items = value.asList()) {
        QStringList lines;
        for (const Value& item : *items) {
            // Text items are used as they are, and toText() serves only the other types. A list of
            // two phone numbers thus becomes two lines.
            lines << (item.asText() ? *item.asText() : item.toText());
        }
        return lines.join(QLatin1Char('\n'));
    }
    // Null is handled apart so that it shows as an empty value instead of whatever its text form
    // would be.
    if (value.isNull()) {
        return QString();
    }
    return value.asText() ? *value.asText() : value.toText();
}

}  // namespace

LookupDetailsDialog* LookupDetailsDialog::open(const QString& title, LookupType lookupType,
                                               const ValueMap& details, QWidget* over) {
    auto* dialog = new LookupDetailsDialog(title, lookupType, details, over);
    // The qualified name is needed because the static open() hides QDialog's own. That one returns
    // at once, so the caller gets the dialog while it is still showing.
    dialog->QDialog::open();
    return dialog;
}

LookupDetailsDialog::LookupDetailsDialog(const QString& title, LookupType lookupType,
                                         const ValueMap& details, QWidget* over)
    : QDialog(over ? over->window() : nullptr),
      title_(new DialogTitleLabel(title)),
      rows_(new QGridLayout()) {
    setWindowTitle(title);
    setMinimumWidth(320);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 16);
    column->setSpacing(16);
    column->addWidget(title_);
    rows_->setHorizontalSpacing(12);
    rows_->setVerticalSpacing(8);
    rows_->setColumnStretch(1, 1);
    column->addLayout(rows_);
    if (lookupType == LookupType::registerRecord) {
        for (const QString& key : kRegisterRows) {
            addRow(key, details.value(key), key == "Description");
        }
    } else {
        for (const QString& key : details.keys()) {
            // The type is left out of a plan component's rows; detailsTitle in the in-memory
            // lookup already puts it in the title.
            if (lookupType == LookupType::planComponent && key == "Type") {
                continue;
            }
            addRow(key, details.value(key), false);
        }
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
}

void LookupDetailsDialog::addRow(const QString& key, const Value& value, bool markup) {
    // The row count lies past the last row in use, so each call appends below the one before.
    const int row = rows_->rowCount();
    auto* name = new QLabel(key + QLatin1Char(':'));
    name->setTextFormat(Qt::PlainText);
    QFont bold = name->font();
    bold.setWeight(QFont::DemiBold);
    name->setFont(bold);
    rows_->addWidget(name, row, 0, Qt::AlignTop);
    QWidget* shown = nullptr;
    if (markup) {
        auto* view = new QTextEdit();
        // QTextEdit does not take ownership of a document set on it, so the view is made its
        // parent and deletes it.
        auto* document = new SafeHtmlDocument(view);
        document->setLimitedHtml(shownText(value));
        view->setDocument(document);
        view->setReadOnly(true);
        view->setFrameShape(QFrame::NoFrame);
        // Fits the box to its text plus 8 pixels, up to 160. A document 50 high gives 58, while
        // one 200 high gives 160 and scrolls.
        view->setFixedHeight(qMin(160, qRound(document->size().height()) + 8));
        shown = view;
    } else {
        auto* label = new QLabel(shownText(value));
        // Without this, QLabel would guess the format and could draw a value containing tags as
        // rich text.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        shown = label;
    }
    rows_->addWidget(shown, row, 1);
    rowKeys_ << key;
    values_[key] = shown;
}

QString LookupDetailsDialog::rowText(const QString& key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return QString();
    }
    if (auto* view = qobject_cast<QTextEdit*>(found->second)) {
        return view->toPlainText();
    }
    // The cast relies on addRow storing either a QTextEdit or a QLabel. A further kind of value
    // widget needs its own branch here.
    return static_cast<QLabel*>(found->second)->text();
}

}  // namespace quillmere::testing
