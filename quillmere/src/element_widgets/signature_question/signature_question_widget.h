#pragma once

#include <memory>

#include "quillmere/src/element_widgets/input_question/input_question_widget_state.h"
#include "quillmere/src/models/file_item.h"

namespace quillmere {

class SignatureImageBox;
class SignaturePlaceholder;

// "signature_question": the placeholder while there is no answer, else the signature file. A tap
// when the question is not read-only takes the focus and opens the signature pad over the whole
// window; the pad writes the answer itself and each build shows what the value store holds.
class SignatureQuestionWidget final
    : public InputQuestionWidgetState<std::shared_ptr<const FileItem>> {
    Q_OBJECT

public:
    using InputQuestionWidgetState::InputQuestionWidgetState;

    // The content shown; each null unless shown.
    SignaturePlaceholder* placeholder() const;
    SignatureImageBox* imageBox() const;

    // Opens the pad unless the question is read-only.
    void openSignaturePad();

protected:
    void setUp() override;
    QWidget* buildInputQuestion(QWidget* current,
                                RegistryFormField<std::shared_ptr<const FileItem>>* field) override;

private:
    QWidget* shownContent() const;
    QWidget* buildPlaceholder(QWidget* current);
    QWidget* buildImage(QWidget* current, const FileItem& item);
};

}  // namespace quillmere
