/*
 * Runs the cycle of asking, answering and picking for a line edit and its popup list. Focus, an
 * edit or the Down key leads to requestSuggestions, which numbers the request, opens the list and
 * either answers at once or awaits a task. showAnswer and showFailure drop a request whose number
 * is not the latest and pass the others to the model. Keys are steered to the list by an event
 * filter on the edit, since the list takes no focus. placeSuggestions has to follow a change of
 * the model, because the list's height depends on its rows.
 */
#include "quillmere/src/reusable_widgets/type_ahead_field.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListView>
#include <QScrollBar>
#include <exception>

#include "quillmere/src/custom_widgets/controlled_line_edit.h"
#include "quillmere/src/custom_widgets/qt_timer_source.h"
#include "quillmere/src/custom_widgets/text_controller.h"
#include "quillmere/src/reusable_widgets/type_ahead_suggestion_model.h"

namespace quillmere {

namespace {

constexpr int kMaxVisibleRows = 6;

}  // namespace

TypeAheadField::TypeAheadField(QWidget* parent)
    : QWidget(parent),
      edit_(new ControlledLineEdit(this)),
      model_(new TypeAheadSuggestionModel(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(edit_, 1);
    setFocusProxy(edit_);
    edit_->setController(std::make_shared<TextController>());
    edit_->installEventFilter(this);

    // Created without a parent; openSuggestions moves it into the window, which is not yet known
    // here.
    view_ = new QListView();
    view_->setModel(model_);
    // If a click gave the list the focus, the edit would get FocusOut and close the list before
    // the pick.
    view_->setFocusPolicy(Qt::NoFocus);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setUniformItemSizes(true);
    view_->setFrameShape(QFrame::Box);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setStyleSheet(QStringLiteral(
        "QListView { background: white; border: 1px solid #CCD3E2; border-radius: 4px; outline: 0; "
        "}"
        "QListView::item { padding: 8px 12px; }"
        "QListView::item:selected { background: #E4D4FF; color: #0A1839; padding: 8px 12px; "
        "border: none; }"));
    view_->hide();
    connect(view_, &QListView::clicked, this,
            [this](const QModelIndex& index) { pick(index.row()); });
    connect(edit_, &ControlledLineEdit::edited, this, [this] { onEdited(); });
}

void TypeAheadField::setDebounce(int delayMs, ITimerSource* timerSource) {
    debounceMs_ = qMax(0, delayMs);
    // Destroying the old timer also drops an edit still waiting on it.
    debounce_.reset();
    if (debounceMs_ == 0) {
        return;
    }
    ITimerSource& source = timerSource ? *timerSource : QtTimerSource::shared();
    debounce_ = source.makeTimer(ITimerSource::Repeat::once);
    connect(debounce_.get(), &IControlTimer::timeout, this, [this] { requestSuggestions(); });
}

void TypeAheadField::onEdited() {
    if (debounce_) {
        // Starting again at each edit pushes the request back, so with 300 ms only a pause of that
        // length lets it through.
        debounce_->start(debounceMs_);
        return;
    }
    requestSuggestions();
}

TypeAheadField::~TypeAheadField() {
    // The window may own the list and may have deleted it already; the QPointer is then null and
    // the delete does nothing.
    delete view_.data();
}

void TypeAheadField::setSuggestions(Suggestions suggestions) {
    suggestions_ = std::move(suggestions);
    // Each setter clears the other's callback, so at most one is set and requestSuggestions has no
    // conflict to settle.
    suggestionsTask_ = {};
}

void TypeAheadField::setSuggestionsTask(SuggestionsTask suggestions) {
    suggestionsTask_ = std::move(suggestions);
    suggestions_ = {};
}

void TypeAheadField::setController(std::shared_ptr<TextController> controller) {
    edit_->setController(controller ? std::move(controller) : std::make_shared<TextController>());
}

void TypeAheadField::setSuggestionFont(const QFont& font, const QColor& color) {
    view_->setFont(font);
    QPalette palette = view_->palette();
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::Base, Qt::white);
    view_->setPalette(palette);
}

void TypeAheadField::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    edit_->setReadOnly(readOnly);
    // Disabling the edit also keeps it from taking the focus, which would otherwise ask for
    // suggestions.
    edit_->setEnabled(!readOnly);
    if (readOnly) {
        closeSuggestions();
    }
}

void TypeAheadField::setTrailing(QWidget* trailing) {
    // Setting the same widget again must stop here, or the delete below would destroy the widget
    // about to be added.
    if (trailing == trailing_) {
        return;
    }
    delete trailing_;
    trailing_ = trailing;
    if (trailing) {
        // The cast holds because the constructor installs a QHBoxLayout. Adding the widget also
        // makes it a child of the field; null just removes the old one.
        static_cast<QHBoxLayout*>(layout())->addWidget(trailing);
    }
}

bool TypeAheadField::suggestionsOpen() const {
    return view_ && view_->isVisible();
}

void TypeAheadField::closeSuggestions() {
    if (view_) {
        view_->hide();
    }
}

void TypeAheadField::requestSuggestions() {
    if (debounce_) {
        // This request already uses the latest text, so an edit still waiting on the timer need
        // not ask again.
        debounce_->stop();
    }
    if (readOnly_ || (!suggestions_ && !suggestionsTask_)) {
        return;
    }
    // The number is taken before the callback runs. If request 2 starts while the task of request
    // 1 is running, the late answer 1 no longer equals latestRequest_ and is dropped.
    const quint64 request = ++latestRequest_;
    const QString text = edit_->text();
    openSuggestions();
    if (suggestions_) {
        showAnswer(request, suggestions_(text));
        return;
    }
    model_->showStatus(TypeAheadSuggestionModel::Status::loading, loadingText_);
    placeSuggestions();
    // Dropping the unfinished wrapper leaves it running on by itself; it checks the field is
    // still there before it shows anything.
    static_cast<void>(awaitSuggestions(this, request, suggestionsTask_(text)));
}

// Static, with a QPointer in place of this, because the field can be destroyed while the task is
// suspended. The parameters live in the coroutine's own frame, so they outlast the caller.
QCoro::Task<void> TypeAheadField::awaitSuggestions(QPointer<TypeAheadField> field, quint64 request,
                                                   QCoro::Task<TypeAheadSuggestions> task) {
    bool failed = false;
    QString reason;
    TypeAheadSuggestions answer;
    try {
        answer = co_await std::move(task);
    } catch (const std::exception& error) {
        failed = true;
        reason = QString::fromUtf8(error.what());
    }
    // No member may be touched after the await until this check passes; success and failure both
    // go through it.
    if (!field) {
        co_return;
    }
    if (failed) {
        field->showFailure(request, reason);
    } else {
        field->showAnswer(request, std::move(answer));
    }
}

void TypeAheadField::showAnswer(quint64 request, TypeAheadSuggestions suggestions) {
    // Closing the list does not change latestRequest_, so an answer arriving after a close still
    // fills the model, but it does not show the list again.
    if (request != latestRequest_) {
        return;
    }
    model_->showSuggestions(std::move(suggestions), emptyText_);
    placeSuggestions();
}

void TypeAheadField::showFailure(quint64 request, const QString& reason) {
    if (request != latestRequest_) {
        return;
    }
    model_->showStatus(TypeAheadSuggestionModel::Status::error,
                       errorPrefix_ ? *errorPrefix_ + reason : errorText_);
    placeSuggestions();
}

void TypeAheadField::openSuggestions() {
    QWidget* host = window();
    // The field may have moved to another window since the last opening. setParent hides the list,
    // so show has to come after it.
    if (view_->parentWidget() != host) {
        view_->setParent(host);
    }
    placeSuggestions();
    view_->show();
    view_->raise();
}

// Below the field, as wide as it, as tall as its rows up to a limit and the room the window has.
void TypeAheadField::placeSuggestions() {
    QWidget* host = view_->parentWidget();
    if (!host) {
        return;
    }
    const QPoint topLeft = mapTo(host, QPoint(0, height()));
    // With no rows the size hint is -1, so the font height plus 8 serves as the least row height.
    const int rowHeight = qMax(view_->sizeHintForRow(0), view_->fontMetrics().height() + 8);
    const int rows = qBound(1, model_->rowCount(), kMaxVisibleRows);
    const int frame = view_->frameWidth() * 2;
    // Ten rows of 32 with a frame of 2 ask for 6 * 32 + 2 = 194 pixels; with 100 left below the
    // field the list gets 100 and scrolls. One row is kept even when less room is left.
    const int room = qMax(rowHeight + frame, host->height() - topLeft.y());
    view_->setGeometry(topLeft.x(), topLeft.y(), width(), qMin(rows * rowHeight + frame, room));
    // A model reset clears the current row, so the first suggestion is preselected for Enter. A
    // status row gives null and stays unselected, and a row already chosen is kept.
    if (!view_->currentIndex().isValid() && model_->suggestionAt(0)) {
        view_->setCurrentIndex(model_->index(0));
    }
}

void TypeAheadField::pick(int row) {
    const TypeAheadSuggestion* suggestion = model_->suggestionAt(row);
    if (!suggestion || readOnly_) {
        return;
    }
    // Copied because a receiver of the signal may change the text and trigger a request that
    // replaces the list this pointer leads into.
    const TypeAheadSuggestion picked = *suggestion;
    closeSuggestions();
    emit suggestionSelected(picked);
}

// Returns true for a key that is used up here and must not reach the edit. With the list closed
// only Down counts, and it is used up even if there is nothing to ask.
bool TypeAheadField::handleKey(int key) {
    if (!suggestionsOpen()) {
        if (key == Qt::Key_Down) {
            requestSuggestions();
            return true;
        }
        return false;
    }
    const int rows = model_->rowCount();
    const int current = view_->currentIndex().row();
    switch (key) {
        case Qt::Key_Down:
            // The selection stops at both ends: with 5 rows, Down on row 4 stays on row 4. Without
            // a current row, current is -1 and either arrow aims at row 0.
            view_->setCurrentIndex(model_->index(qMin(rows - 1, current + 1)));
            return true;
        case Qt::Key_Up:
            view_->setCurrentIndex(model_->index(qMax(0, current - 1)));
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // On a status row, pick finds no suggestion, so Enter is used up and the list stays
            // open.
            pick(current);
            return true;
        case Qt::Key_Escape:
            closeSuggestions();
            return true;
        default:
            return false;
    }
}

bool TypeAheadField::isOutside(QObject* target) const {
    auto* widget = qobject_cast<QWidget*>(target);
    // Clicks in the list land on its viewport or scroll bar, hence the ancestor test. The trailing
    // widget counts as outside. Objects that are not widgets fail the cast and are ignored.
    return widget && widget != edit_
           && !(view_ && (widget == view_ || view_->isAncestorOf(widget)));
}

bool TypeAheadField::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edit_) {
        // A tap anywhere else takes the focus from the field.
        if (event->type() == QEvent::MouseButtonPress && isOutside(watched)) {
            edit_->clearFocus();
        }
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
        case QEvent::FocusIn:
            // Watching the whole application is needed only while the edit has the focus. During
            // that time the edit's own events can come here twice, first through the application
            // and then through the edit; returning true for a used key stops the second pass.
            qApp->installEventFilter(this);
            requestSuggestions();
            break;
        case QEvent::FocusOut:
            qApp->removeEventFilter(this);
            closeSuggestions();
            break;
        case QEvent::KeyPress:
            if (handleKey(static_cast<QKeyEvent*>(event)->key())) {
                return true;
            }
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace quillmere
