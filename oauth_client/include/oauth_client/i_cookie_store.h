#pragma once

#include <QCoroTask>
#include <QString>

namespace tarnwell::oauth {

// The cookie store of the web view's profile in a data folder.
class ICookieStore {
public:
    virtual ~ICookieStore() = default;

    [[nodiscard]] virtual QCoro::Task<void> deleteAllCookies(QString userDataFolder) = 0;
};

}  // namespace tarnwell::oauth
