// The version check as a module of its own, loaded when the window first checks:
// QtNetwork and the libraries it brings are kept out of the start-up, and a
// window started off line never loads them.
#pragma once

#include <QString>

#include <functional>

class QObject;

// What the module offers. Both calls need the application's event loop.
struct OnlineModule {
    // Starts an asynchronous check owned by `parent`; `done` runs once, from the
    // event loop, with whether a newer version is published; the check deletes
    // itself afterwards.
    void (*startCheck)(QObject *parent, const QString &siteRoot, bool offLine, std::function<void(bool)> done);
    // The blocking form, for the menu command.
    bool (*checkNow)(const QString &siteRoot, bool offLine);
};

// The file name of the module beside the program.
inline constexpr const char OnlineModuleFileName[] = "voltsmith-online.so";
// The name of the function the module exports, returning its OnlineModule.
inline constexpr const char OnlineModuleEntry[] = "voltsmith_online_module";

// The module in `programFolder` (ending in "/"), loaded at the first call and kept;
// null when it cannot be loaded.
const OnlineModule *LoadOnlineModule(const QString &programFolder);
