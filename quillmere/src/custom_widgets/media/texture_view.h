#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "quillmere/src/core/i_frame_textures.h"

namespace quillmere {

// Paints the latest frame of a frame texture (a camera's preview), scaled to fit and centred;
// nothing before the first frame. It follows the texture's frames while it exists.
class TextureView : public QWidget {
public:
    TextureView(std::shared_ptr<IFrameTextures> textures, std::int64_t textureId,
                QWidget* parent = nullptr);

    std::int64_t textureId() const { return textureId_; }
    // Follows another texture (a camera moved to another device keeps its texture, a new
    // camera gets one).
    void setTexture(std::int64_t textureId);
    // The frame last taken, as it is painted.
    const QImage& frame() const { return frame_; }

    // A frame in the form painting is fastest with.
    static QImage paintable(const QImage& rgba);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void takeLatestFrame();

    std::shared_ptr<IFrameTextures> textures_;
    std::int64_t textureId_ = 0;
    std::unique_ptr<IFrameTextures::Subscription> subscription_;
    QImage frame_;
};

}  // namespace quillmere
