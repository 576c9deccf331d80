#ifndef TARNWELL_ENGINE_MESSENGER_H
#define TARNWELL_ENGINE_MESSENGER_H

/* The binary messenger between the application module and the native plug-ins. It is a table of
 * functions rather than exported symbols, so that neither the module nor a plug-in has to link
 * against the engine. All calls may be made from any thread; handlers and replies always run on
 * the engine's thread, never inside the call that caused them. */

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* One incoming message awaiting its answer. It must be answered exactly once. */
typedef struct TwMessageResponseHandle TwMessageResponseHandle;

/* Receives the answer to a sent message. An empty answer (size 0) means that no handler took the
 * message. */
typedef void (*TwBinaryReply)(const uint8_t* data, size_t size, void* user_data);

typedef void (*TwMessageHandler)(const char* channel, const uint8_t* data, size_t size,
                                 TwMessageResponseHandle* response, void* user_data);

/* Frees a handler's user data once the handler is replaced, removed or the engine shuts down. */
typedef void (*TwUserDataRelease)(void* user_data);

typedef struct TwMessenger {
    void* self;
    /* reply may be NULL when the sender does not want the answer. */
    void (*send)(void* self, const char* channel, const uint8_t* data, size_t size,
                 TwBinaryReply reply, void* reply_user_data);
    /* A NULL handler removes the channel's handler. */
    void (*set_handler)(void* self, const char* channel, TwMessageHandler handler, void* user_data,
                        TwUserDataRelease release);
    void (*send_response)(void* self, TwMessageResponseHandle* response, const uint8_t* data,
                          size_t size);
} TwMessenger;

#ifdef __cplusplus
}
#endif

#endif
