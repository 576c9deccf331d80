/*
 * Pumps the calling thread's messages; a GetMessageW error (-1) ends the loop just as WM_QUIT (0)
 * does.
 */
#include "message_loop.h"

#include <windows.h>

void RunMessageLoop() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}
