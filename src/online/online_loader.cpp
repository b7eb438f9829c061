// The program's side: finds and loads the version check's module.
#include "online/online_module.h"

#include <QLibrary>

const OnlineModule *LoadOnlineModule(const QString &programFolder)
{
    // Loaded once and never unloaded: a running check lives in its code.
    static const OnlineModule *loaded = nullptr;
    static bool tried = false;
    if (tried)
        return loaded;
    tried = true;
    // The library object stays too, so that what it holds is never taken for a leak.
    static QLibrary *const library = new QLibrary(programFolder + QLatin1String(OnlineModuleFileName));
    using Entry = const OnlineModule *(*)();
    if (library->load()) {
        if (const auto entry = reinterpret_cast<Entry>(library->resolve(OnlineModuleEntry)))
            loaded = entry();
    }
    return loaded;
}
