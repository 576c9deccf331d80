#pragma once

#include <QCoroTask>
#include <QListView>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "quillmere/src/custom_widgets/i_control_timer.h"
#include "quillmere/src/reusable_widgets/type_ahead_suggestion.h"

namespace quillmere {

class ControlledLineEdit;
class ITimerSource;
class TextController;
class TypeAheadSuggestionModel;

// A one-line text field that offers suggestions for what is typed in a list below it. The
// suggestions come from a callback, called with the text at focus and at every edit: a plain
// function answers at once; a task shows a progress row until it ends, then its suggestions,
// or an error row when it throws. Only the answer to the latest text is shown; older answers
// arriving late are dropped. No suggestions give the empty row. Picking a row (click, or the
// arrow keys and Enter) signals suggestionSelected; the field itself changes nothing.
//
// The list is a child of the field's window, laid over the views below the field, so it is
// drawn with the window; it closes when the field loses the focus (a tap outside the field and
// the list takes it), on Escape and after a pick.
class TypeAheadField final : public QWidget {
    Q_OBJECT

public:
    using Suggestions = std::function<TypeAheadSuggestions(const QString& text)>;
    using SuggestionsTask = std::function<QCoro::Task<TypeAheadSuggestions>(QString text)>;

    explicit TypeAheadField(QWidget* parent = nullptr);
    ~TypeAheadField() override;

    void setSuggestions(Suggestions suggestions);
    void setSuggestionsTask(SuggestionsTask suggestions);
    // The typed text lives in the controller; none gives the field a controller of its own.
    void setController(std::shared_ptr<TextController> controller);
    void setLoadingText(const QString& text) { loadingText_ = text; }
    void setEmptyText(const QString& text) { emptyText_ = text; }
    void setErrorText(const QString& text) { errorText_ = text; }
    // The error row shows the prefix followed by the failure's own text instead of the error
    // text.
    void setErrorPrefix(const QString& prefix) { errorPrefix_ = prefix; }
    // Edits ask for suggestions only once typing has paused this long; the focus still asks at
    // once. None (or 0) asks at every edit. Timers come from the source, Qt's by default.
    void setDebounce(int delayMs, ITimerSource* timerSource = nullptr);
    void setSuggestionFont(const QFont& font, const QColor& color);
    // A read-only field takes no text and offers nothing.
    void setReadOnly(bool readOnly);
    // The widget at the field's end (an icon), owned by the field.
    void setTrailing(QWidget* trailing);

    ControlledLineEdit* lineEdit() const { return edit_; }
    QListView* suggestionsView() const { return view_; }
    TypeAheadSuggestionModel* suggestionModel() const { return model_; }
    bool suggestionsOpen() const;
    void closeSuggestions();
    // Asks for the suggestions of the current text and opens the list.
    void requestSuggestions();

signals:
    void suggestionSelected(const TypeAheadSuggestion& suggestion);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] static QCoro::Task<void> awaitSuggestions(QPointer<TypeAheadField> field,
                                                            quint64 request,
                                                            QCoro::Task<TypeAheadSuggestions> task);
    void showAnswer(quint64 request, TypeAheadSuggestions suggestions);
    void showFailure(quint64 request, const QString& reason);
    void onEdited();
    void openSuggestions();
    void placeSuggestions();
    void pick(int row);
    bool handleKey(int key);
    bool isOutside(QObject* target) const;

    ControlledLineEdit* edit_;
    QWidget* trailing_ = nullptr;
    QPointer<QListView> view_;
    TypeAheadSuggestionModel* model_;
    Suggestions suggestions_;
    SuggestionsTask suggestionsTask_;
    quint64 latestRequest_ = 0;
    int debounceMs_ = 0;
    std::unique_ptr<IControlTimer> debounce_;
    bool readOnly_ = false;
    QString loadingText_ = QStringLiteral("Loading…");
    QString emptyText_ = QStringLiteral("No items found.");
    QString errorText_ = QStringLiteral("The suggestions could not be loaded.");
    std::optional<QString> errorPrefix_;
};

}  // namespace quillmere
