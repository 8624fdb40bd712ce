// CommonFun: the signed-in user's settings, in the file that the host context's user record names.
#include "common/CommonFun.h"

#include "data/CUserInfo.h"

#include <QSize>
#include <QStandardPaths>

namespace {

// Asks the user record for its path on each call, so a changed path takes effect at the next read.
QVariant readUserSetting(const QString& key, const QVariant& defaultValue = {})
{
    return CommonFun::readSetting(CommonFun::userInfo()->getUserIniPath(), key, defaultValue);
}

void writeUserSetting(const QString& key, const QVariant& value)
{
    CommonFun::writeSetting(CommonFun::userInfo()->getUserIniPath(), key, value);
}

// The kinds of setting: what an absent key reads as, and what becomes of a value on its way in or out.

struct Plain
{
    static QVariant absent() { return {}; }
    static QVariant filter(const QVariant& value) { return value; }
};

// Text goes into the file, and the getter also passes through text before value<Type>() turns it
// back, so Type must be convertible from a string.
struct NumberAsText : Plain
{
    static QVariant filter(const QVariant& value) { return value.toString(); }
};

// The filter runs on reading as well as writing, so an overlong name already in the file is
// replaced too. A name of 50 characters passes, one of 51 does not.
struct FontFamily : Plain
{
    static constexpr int longestName = 50;
    static QVariant filter(const QVariant& name) { return name.toString().size() > longestName ? "微软雅黑" : name; }
};

// Its absent() hides Plain's, which works because the macro below calls it on the kind by name,
// without virtual dispatch. The folder is worked out at read time and is not written back.
template <QStandardPaths::StandardLocation location>
struct Folder : Plain
{
    static QVariant absent() { return QStandardPaths::writableLocation(location); }
};
using DesktopPath = Folder<QStandardPaths::DesktopLocation>;
using DocumentsPath = Folder<QStandardPaths::DocumentsLocation>;

} // namespace

// Must stand before the include, whose entries expand to one getter and one setter apiece. The
// default for an absent key goes through the filter as well.
#define MURMEL_SETTING(Name, Type, Kind, key)                                                                          \
    Type CommonFun::get##Name()                                                                                        \
    {                                                                                                                  \
        return Kind::filter(readUserSetting(key, Kind::absent())).value<Type>();                                       \
    }                                                                                                                  \
    void CommonFun::set##Name(const Type& value)                                                                       \
    {                                                                                                                  \
        writeUserSetting(key, Kind::filter(value));                                                                    \
    }
#include "common/UserSettings.def"

// A missing number converts to 0, so with nothing stored the size is 0 by 0: isEmpty() detects
// that, isValid() does not.
QSize CommonFun::getWindowRect()
{
    return {readUserSetting("/RectNew/width").toInt(), readUserSetting("/RectNew/height").toInt()};
}

void CommonFun::setWindowRect(int width, int height)
{
    writeUserSetting("/RectNew/height", height);
    writeUserSetting("/RectNew/width", width);
}
