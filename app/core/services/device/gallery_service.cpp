/*
 * Passes gallery requests to the plug-in and reads its answers strictly. Each method packs its
 * arguments under the plug-in's key names, awaits callDevicePlugin and checks the type of the
 * answer before using it. Errors of the call itself are not caught here and reach the awaiting
 * caller.
 */
#include "gallery_service.h"

#include "device_plugin_call.h"

namespace tarnwell {

namespace {

const std::string kGalleryChannel = "tarnwell/library_saver";

// Gives an empty string for an answer that is not text, so a caller cannot tell that case from an
// empty text.
QString textOfAnswer(const Json& answer) {
    return answer.is_string() ? QString::fromStdString(answer.get<std::string>()) : QString();
}

}  // namespace

QCoro::Task<bool> GalleryService::hasAccess(QString album) {
    const std::string method = "hasAccess";
    Json arguments{{"albumName", album.toStdString()}};
    const Json access = co_await callDevicePlugin(kGalleryChannel, method, std::move(arguments));
    // The type is checked first, since get would throw on a null answer; null counts as no access.
    co_return access.is_boolean() && access.get<bool>();
}

QCoro::Task<bool> GalleryService::requestAccess(QString album) {
    const std::string method = "requestAccess";
    Json arguments{{"albumName", album.toStdString()}};
    const Json access = co_await callDevicePlugin(kGalleryChannel, method, std::move(arguments));
    co_return access.is_boolean() && access.get<bool>();
}

QCoro::Task<QString> GalleryService::saveImage(QString path, QString name, QString album) {
    const std::string method = "saveImage";
    Json arguments{{"albumName", album.toStdString()},
                   {"name", name.toStdString()},
                   {"path", path.toStdString()}};
    const Json saved = co_await callDevicePlugin(kGalleryChannel, method, std::move(arguments));
    co_return textOfAnswer(saved);
}

QCoro::Task<QString> GalleryService::saveVideo(QString path, QString album) {
    const std::string method = "saveVideo";
    Json arguments{{"albumName", album.toStdString()}, {"path", path.toStdString()}};
    const Json saved = co_await callDevicePlugin(kGalleryChannel, method, std::move(arguments));
    co_return textOfAnswer(saved);
}

}  // namespace tarnwell
