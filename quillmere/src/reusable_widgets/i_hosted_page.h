#pragma once

#include <QCoroTask>

namespace quillmere {

// What a page on the PageHost may do about being closed. A page that does not implement it is
// closed by every back request and by every pop of the host.
class IHostedPage {
public:
    virtual ~IHostedPage() = default;

    // The system back request (Escape) while the page is the top route: true when the page dealt
    // with it, so the host leaves the page open; false lets the host pop it (see mayPop).
    [[nodiscard]] virtual QCoro::Task<bool> didPopRoute() { co_return false; }
    // Asked before the host itself pops the page; false keeps it open. A page closing itself
    // through PageHost::pop is not asked.
    virtual bool mayPop() { return true; }
};

}  // namespace quillmere
