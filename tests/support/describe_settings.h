// A settings record as one readable line, so that a failed comparison shows
// which field differs.
#pragma once

#include "common/user_settings.h"

#include <QString>

inline QString describe(const UserSettingsRecord &s)
{
    return QStringLiteral("OffLineMode=%1 SaveHistory=%2 Browser=[%3] Mailer=[%4] ShowDescription=%5%6%7")
        .arg(int(s.OffLineMode))
        .arg(int(s.SaveHistory))
        .arg(s.Browser, s.Mailer)
        .arg(int(s.ShowDescription1))
        .arg(int(s.ShowDescription2))
        .arg(int(s.ShowDescription3));
}
