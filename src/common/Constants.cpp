#include "common/Constants.h"

#include "common/Dpi.h"

#include <QBitmap>
#include <QObject>

const EmoticonGroupNames& emoticonGroupNames()
{
    static const EmoticonGroupNames names{QObject::tr("default"), QObject::tr("classic"), QObject::tr("selfDefine"),
                                          QObject::tr("largeSet"), QObject::tr("extraSet")};
    return names;
}

QSize iconButtonSize()
{
    return dpiScaleSizeKeepMax(20, 20);
}

QBitmap portraitMask()
{
    return QBitmap("Resources/images/icon/ic_portrait_mask_90x90.png");
}
