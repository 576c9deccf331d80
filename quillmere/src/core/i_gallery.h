#pragma once

#include <QCoroTask>
#include <QString>

namespace quillmere {

// The device's gallery, in albums; the application gives the engine one over its gallery
// plug-in. Failures come as DeviceServiceError: "access_denied", "bad_arguments" (an album that
// is not one plain folder name), "file_not_found", "not_an_image".
class IGallery {
public:
    virtual ~IGallery() = default;

    [[nodiscard]] virtual QCoro::Task<bool> hasAccess(QString album) = 0;
    // Makes the album when it can; whether it may be written.
    [[nodiscard]] virtual QCoro::Task<bool> requestAccess(QString album) = 0;
    // A copy of the image file in the album under the name, the extension following the
    // content; a name taken already gets " (1)", " (2)", ... Gives the copy's path.
    [[nodiscard]] virtual QCoro::Task<QString> saveImage(QString path, QString name,
                                                         QString album) = 0;
    // A copy of the video file in the album under its own name, the same way.
    [[nodiscard]] virtual QCoro::Task<QString> saveVideo(QString path, QString album) = 0;
};

}  // namespace quillmere
