// The module's side: the entry point that hands out the version check.
#include "online/online_module.h"

#include "online/version_check.h"

namespace {

void startCheck(QObject *parent, const QString &siteRoot, bool offLine, std::function<void(bool)> done)
{
    auto *check = new VersionCheck(parent);
    QObject::connect(check, &VersionCheck::finished, check, [check, done = std::move(done)](bool newer) {
        done(newer);
        check->deleteLater();
    });
    check->start(siteRoot, offLine);
}

bool checkNow(const QString &siteRoot, bool offLine)
{
    return CheckForNewVersion(siteRoot, offLine);
}

const OnlineModule module{&startCheck, &checkNow};

} // namespace

extern "C" Q_DECL_EXPORT const OnlineModule *voltsmith_online_module()
{
    return &module;
}
