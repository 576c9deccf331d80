#pragma once

#include <QString>

class QWebEngineProfile;

namespace tarnwell::plugins {

// The system web view's profile on a data folder, one per process whichever plug-in asks first:
// so the sign-in window and the cookie store see the same cookies. It is a child of the
// application object, the one thing both plug-in libraries reach, and lives until it ends.
class SharedWebProfile {
public:
    // Made on first use with its storage and cache in the folder. Needs the application object.
    static QWebEngineProfile* forFolder(const QString& userDataFolder);
};

}  // namespace tarnwell::plugins
