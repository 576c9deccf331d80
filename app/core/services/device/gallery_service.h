/*
 * Declares the gallery calls as coroutines without any stored state, so access is asked of the
 * plug-in afresh in each call.
 */
#pragma once

#include "quillmere/src/core/i_gallery.h"

namespace tarnwell {

// The gallery through the gallery plug-in ("tarnwell/library_saver").
class GalleryService final : public quillmere::IGallery {
public:
    [[nodiscard]] QCoro::Task<bool> hasAccess(QString album) override;
    [[nodiscard]] QCoro::Task<bool> requestAccess(QString album) override;
    // The strings are taken by value so that they outlive a suspension.
    [[nodiscard]] QCoro::Task<QString> saveImage(QString path, QString name,
                                                 QString album) override;
    [[nodiscard]] QCoro::Task<QString> saveVideo(QString path, QString album) override;
};

}  // namespace tarnwell
