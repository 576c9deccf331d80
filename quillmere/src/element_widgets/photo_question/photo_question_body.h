#pragma once

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace quillmere {

class InputDecorator;
class PhotoCameraButton;
class PhotoUploadBox;

// The photo question's control: the input box (upload and count) and the camera button side by
// side, and under them the place of the row of tiles.
class PhotoQuestionBody final : public QWidget {
    Q_OBJECT

public:
    explicit PhotoQuestionBody(QWidget* parent = nullptr);

    InputDecorator* decorator() const { return decorator_; }
    PhotoUploadBox* uploadBox() const { return uploadBox_; }
    PhotoCameraButton* cameraButton() const { return camera_; }
    QWidget* row() const { return row_; }

    // The row shown below the input row, null for none; the body owns it.
    void setRow(QWidget* row);
    // The space under the camera button, kept while an error line shows under the box.
    void setCameraPadding(int bottom);

private:
    InputDecorator* decorator_;
    PhotoUploadBox* uploadBox_;
    PhotoCameraButton* camera_;
    QVBoxLayout* cameraColumn_;
    QVBoxLayout* column_;
    QPointer<QWidget> row_;
};

}  // namespace quillmere
