#ifndef TARNWELL_ENGINE_TEXTURE_REGISTRAR_H
#define TARNWELL_ENGINE_TEXTURE_REGISTRAR_H

/* Frame textures: pictures that change too often to travel as messages, such as a camera's
 * preview. A plug-in registers a texture with a callback that gives its latest frame and marks
 * each new frame; the module subscribes to a texture and copies its latest frame. Like the
 * messenger, a table of functions, so that neither side links the engine. */

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#include "tarnwell_engine/messenger.h"

#ifdef __cplusplus
extern "C" {
#endif

/* One frame: RGBA, a byte a channel, rows of width * 4 bytes without padding. */
typedef struct TwPixelBuffer {
    const uint8_t* rgba;
    size_t width;
    size_t height;
    /* Called once the engine has copied the frame; may be NULL. */
    void (*release)(void* release_context);
    void* release_context;
} TwPixelBuffer;

/* The texture's latest frame, NULL while it has none. Called on any thread, never twice at once
 * for one texture; the buffer stays valid until its release is called. */
typedef const TwPixelBuffer* (*TwPixelBufferCallback)(void* user_data);

/* Tells the module that a texture has a new frame; called on the engine's thread. */
typedef void (*TwTextureFrameCallback)(int64_t texture_id, void* user_data);

/* Receives a copy of a frame; the pixels are valid during the call only. */
typedef void (*TwFrameReceiver)(const uint8_t* rgba, size_t width, size_t height, void* user_data);

typedef struct TwTextureRegistrar {
    void* self;
    /* Plug-ins. Returns the new texture's id, above 0. */
    int64_t (*register_texture)(void* self, TwPixelBufferCallback callback, void* user_data,
                                TwUserDataRelease release);
    /* From any thread. A mark for a texture that is gone is ignored. */
    void (*mark_frame_available)(void* self, int64_t texture_id);
    /* Once it returns, the callback is not called again and its user data is released. */
    void (*unregister_texture)(void* self, int64_t texture_id);

    /* The module. The callback runs on the engine's thread after frames are marked (several
     * marks may give one call) until unsubscribe. Returns the subscription's id, above 0. */
    int64_t (*subscribe)(void* self, int64_t texture_id, TwTextureFrameCallback callback,
                         void* user_data);
    void (*unsubscribe)(void* self, int64_t subscription);
    /* From any thread: hands the texture's latest frame to the receiver. False, without a call,
     * when the texture is unknown or has no frame yet. */
    bool (*copy_frame)(void* self, int64_t texture_id, TwFrameReceiver receiver, void* user_data);
} TwTextureRegistrar;

#ifdef __cplusplus
}
#endif

#endif
