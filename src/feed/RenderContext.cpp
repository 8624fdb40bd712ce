/*
 * Returns a new set of values on each call, to which a renderer adds its own. The words are
 * translated during the call, so they follow the language then in use.
 */
#include "feed/RenderContext.h"

#include <QObject>

TemplateValues commonValues(const FeedColors& colors)
{
    // Template names and translation keys can differ, as with strSupport and "praise".
    return TemplateValues()
        .text("UNITE_COLOR", colors.accent)
        .text("UNITE_BTNCOLOR", colors.button)
        .text("UNITENAME_COLOR", colors.name)
        .text("strCheckMoreComment", QObject::tr("checkMoreComment"))
        .text("strComment", QObject::tr("comment"))
        .text("strDelete", QObject::tr("delete"))
        .text("strEmotion", QObject::tr("emotion"))
        .text("strFriend", QObject::tr("friends"))
        .text("strInviteChat", QObject::tr("invitechat"))
        .text("strLGReply", QObject::tr("response"))
        .text("strLookupAll", QObject::tr("lookupAll"))
        .text("strNoCommentSofa", QObject::tr("nocommentsofa"))
        .text("strSupport", QObject::tr("praise"))
        .text("strViewDetail", QObject::tr("viewdetail"));
}
