#pragma once

#include <QWidget>

#include "quillmere/src/reusable_widgets/page_host.h"
#include "support/registry_fixture.h"

namespace quillmere::testing {

// Closes every page left open on the window's page host, so a test's pages end with it.
inline void closeAllPages(QWidget* window) {
    PageHost* host = PageHost::of(window);
    for (QWidget* page : host->pages()) {
        host->pop(page);
    }
    deliverEvents();
}

}  // namespace quillmere::testing
