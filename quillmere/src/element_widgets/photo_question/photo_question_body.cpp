/*
 * Lays out the photo question's control as one column: the input row on top, and below it the tile
 * row that setRow swaps in or out. The decorator wraps the upload box and takes the spare width,
 * while the camera button keeps its own column so that setCameraPadding can lift it alone.
 */
#include "quillmere/src/element_widgets/photo_question/photo_question_body.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "quillmere/src/custom_widgets/input_decorator.h"
#include "quillmere/src/element_widgets/photo_question/photo_camera_button.h"
#include "quillmere/src/element_widgets/photo_question/photo_upload_box.h"

namespace quillmere {

PhotoQuestionBody::PhotoQuestionBody(QWidget* parent)
    : QWidget(parent),
      decorator_(new InputDecorator(this)),
      uploadBox_(new PhotoUploadBox()),
      camera_(new PhotoCameraButton(this)),
      cameraColumn_(new QVBoxLayout()),
      column_(new QVBoxLayout(this)) {
    decorator_->setInput(uploadBox_);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    auto* inputRow = new QHBoxLayout();
    inputRow->setContentsMargins(0, 0, 0, 0);
    inputRow->setSpacing(8);
    inputRow->addWidget(decorator_, 1, Qt::AlignTop);
    cameraColumn_->setContentsMargins(0, 0, 0, 0);
    cameraColumn_->addWidget(camera_, 0, Qt::AlignTop);
    cameraColumn_->addStretch(1);
    inputRow->addLayout(cameraColumn_);
    column_->addLayout(inputRow);
}

void PhotoQuestionBody::setRow(QWidget* row) {
    // Passing the current row again must stop here, or the row still on show would be scheduled
    // for deletion below.
    if (row_ == row) {
        return;
    }
    if (row_) {
        // deleteLater waits for the event loop, so the old row is hidden at once and never shows
        // beside the new one.
        row_->hide();
        row_->deleteLater();
    }
    row_ = row;
    if (row_) {
        row_->setParent(this);
        column_->addWidget(row_);
        // Reparenting a widget hides it, so it has to be shown again.
        row_->show();
    }
}

void PhotoQuestionBody::setCameraPadding(int bottom) {
    cameraColumn_->setContentsMargins(0, 0, 0, bottom);
}

}  // namespace quillmere
