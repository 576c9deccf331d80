/*
 * Shows a list of rows as a modal layer over a window, or as a separate dialog when there is none.
 * open() builds the dialog, whose constructor turns each row into a name label and a value widget
 * chosen by the row's kind, then shows it and returns at once. Over a window, an event filter
 * keeps the layer as large as the window, and paintEvent draws the dimming around the box. Key and
 * mouse handlers end it through reject(), so whoever opened it learns of the end through QDialog's
 * signals.
 */
#include "lookup_details_dialog.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "core/presentation/theme/app_theme.h"
#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "restricted_html_view.h"

namespace tarnwell {

namespace {

constexpr int kBoxPadding = 24;
constexpr int kWindowMargin = 24;
constexpr int kMaximumBoxWidth = 560;
const QColor kBackdrop(0, 0, 0, 138);

// "mailto:" with the lower-cased address, or "tel:" with the number, as a URL of its parts:
// the text is never read as a whole address.
QUrl linkOf(LookupDetailsRow::Kind kind, const QString& value) {
    // setPath takes the value as decoded text, so a "?" in it is escaped as part of the path and
    // cannot begin a query such as "?subject=".
    QUrl url;
    if (kind == LookupDetailsRow::Kind::emailList) {
        url.setScheme(QStringLiteral("mailto"));
        url.setPath(value.toLower());
    } else {
        url.setScheme(QStringLiteral("tel"));
        url.setPath(value);
    }
    return url;
}

QLabel* plainLabel(const QString& text, const TextStyle& style, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // QLabel would otherwise guess the format and render text that looks like HTML as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    applyTextStyle(label, style);
    return label;
}

}  // namespace

LookupDetailsDialog* LookupDetailsDialog::open(const QString& title,
                                               const std::vector<LookupDetailsRow>& rows,
                                               QWidget* window) {
    auto* dialog = new LookupDetailsDialog(title, rows, window);
    // The qualified name is needed because the static open() hides QDialog's. It shows the dialog
    // without waiting for it to end.
    dialog->QDialog::open();
    dialog->raise();
    // Keys go to the focused widget, so Escape and Back work from the start.
    dialog->setFocus();
    return dialog;
}

LookupDetailsDialog::LookupDetailsDialog(const QString& title,
                                         const std::vector<LookupDetailsRow>& rows, QWidget* window)
    : QDialog(window), window_(window), box_(new QFrame(this)) {
    setWindowTitle(title);
    setObjectName(QStringLiteral("LookupDetailsDialog"));
    if (window_) {
        // A layer of the window itself, so the backdrop dims what lies beneath.
        setWindowFlags(Qt::Widget);
        // The window does not lay out this layer, so its resize events must be watched.
        window_->installEventFilter(this);
    }
    setFocusPolicy(Qt::StrongFocus);
    box_->setObjectName(QStringLiteral("lookupDetailsBox"));
    box_->setStyleSheet(QStringLiteral(
        "QFrame#lookupDetailsBox { background-color: white; border-radius: 12px; }"));
    box_->setMaximumWidth(kMaximumBoxWidth);

    auto* column = new QVBoxLayout(box_);
    column->setContentsMargins(kBoxPadding, kBoxPadding, kBoxPadding, kBoxPadding);
    column->setSpacing(12);
    QLabel* heading = plainLabel(title, FigmaTextTheme::HeadlineS(), box_);
    heading->setObjectName(QStringLiteral("lookupDetailsTitle"));
    column->addWidget(heading);
    for (const LookupDetailsRow& row : rows) {
        addRow(column, row);
    }

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(kWindowMargin, kWindowMargin, kWindowMargin, kWindowMargin);
    auto* centred = new QHBoxLayout;
    centred->addStretch(1);
    // The box takes nearly all the width until it reaches its maximum; the stretches then share
    // the rest. In a window 1000 wide, 952 remain inside the margins, the box gets 560 and each
    // side 196.
    centred->addWidget(box_, 100);
    centred->addStretch(1);
    outer->addStretch(1);
    outer->addLayout(centred);
    outer->addStretch(1);
    // Sets the first size; later ones come through eventFilter.
    coverWindow();
}

void LookupDetailsDialog::addRow(QVBoxLayout* column, const LookupDetailsRow& row) {
    auto* entry = new QWidget(box_);
    entry->setObjectName(QStringLiteral("lookupDetailsRow"));
    auto* lines = new QVBoxLayout(entry);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    QLabel* name = plainLabel(row.name, FigmaTextTheme::BodyMediumM(), entry);
    name->setObjectName(QStringLiteral("lookupDetailsName"));
    lines->addWidget(name);
    // valueOf returns a widget without a parent, and the row entry becomes its owner here.
    QWidget* value = valueOf(row);
    value->setParent(entry);
    lines->addWidget(value);
    column->addWidget(entry);
}

QWidget* LookupDetailsDialog::valueOf(const LookupDetailsRow& row) {
    // value(0) yields an empty string for an empty list, where at(0) would be out of range.
    const QString text = row.values.value(0);
    switch (row.kind) {
        case LookupDetailsRow::Kind::html: {
            auto* view = new RestrictedHtmlView(text);
            applyTextStyle(view, FigmaTextTheme::BodyRegularM());
            view->setObjectName(QStringLiteral("lookupDetailsValue"));
            return view;
        }
        case LookupDetailsRow::Kind::emailList:
        case LookupDetailsRow::Kind::phoneList:
            return linkList(row);
        case LookupDetailsRow::Kind::text:
            break;
    }
    QLabel* label = plainLabel(text, FigmaTextTheme::BodyRegularM(), nullptr);
    label->setObjectName(QStringLiteral("lookupDetailsValue"));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, getAppTheme(window_).colorScheme.onSurface);
    // Set on a copy of the label's palette after plainLabel has applied the text style, so the
    // other colours stay as they were.
    label->setPalette(palette);
    return label;
}

QWidget* LookupDetailsDialog::linkList(const LookupDetailsRow& row) {
    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("lookupDetailsValue"));
    auto* links = new QVBoxLayout(list);
    links->setContentsMargins(0, 0, 0, 0);
    links->setSpacing(4);
    // An empty list leaves an empty widget under the name.
    for (const QString& value : row.values) {
        auto* link = new QPushButton(value, list);
        link->setObjectName(QStringLiteral("lookupDetailsLink"));
        link->setFlat(true);
        // Buttons in a QDialog are auto-default, so Enter could otherwise open a link.
        link->setAutoDefault(false);
        link->setCursor(Qt::PointingHandCursor);
        link->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; padding: 0; "
                                           "text-align: left; text-decoration: underline; }")
                                .arg(colorCustom().color().name()));
        applyTextStyle(link, FigmaTextTheme::BodyRegularM());
        const QUrl url = linkOf(row.kind, value);
        // Captures the URL by value, because the row belongs to the caller and may be gone by the
        // time of the click.
        connect(link, &QPushButton::clicked, link, [url] { QDesktopServices::openUrl(url); });
        links->addWidget(link, 0, Qt::AlignLeft);
    }
    return list;
}

// Uses rect() rather than geometry(), as a child's coordinates start at the window's own corner.
// The QPointer is null without a window and also once the window is destroyed.
void LookupDetailsDialog::coverWindow() {
    if (window_) {
        setGeometry(window_->rect());
    }
}

bool LookupDetailsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Resize) {
        coverWindow();
    }
    // The resize is observed and not consumed, so the window still handles it.
    return QDialog::eventFilter(watched, event);
}

void LookupDetailsDialog::keyPressEvent(QKeyEvent* event) {
    // Back is added here; Escape is left to QDialog, which rejects on it.
    if (event->key() == Qt::Key_Back) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

void LookupDetailsDialog::mousePressEvent(QMouseEvent* event) {
    // The box is a direct child, so its geometry and the event position share the dialog's
    // coordinates. A press inside the box that its widgets ignore also arrives here and must not
    // close the dialog.
    if (!box_->geometry().contains(event->position().toPoint())) {
        reject();
        return;
    }
    QDialog::mousePressEvent(event);
}

void LookupDetailsDialog::paintEvent(QPaintEvent*) {
    // Without a window beneath there is nothing to dim, so the dialog keeps its ordinary
    // background.
    if (!window_) {
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), kBackdrop);
}

}  // namespace tarnwell
