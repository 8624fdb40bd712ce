// What a picture tag of a chat message says about its picture.
#pragma once

#include <QString>

struct MessageImageInfo
{
    QString fileId;
    QString sequence;
    QString trueHeight;
    QString trueWidth;
};
