// Records, people and pictures for the tests of the two feeds.
#pragma once

#include "common/CommonFun.h"
#include "data/DynamicResponseData.h"
#include "data/FriendData.h"
#include "support/TestHost.h"

#include <QBuffer>
#include <QImage>

inline FriendData makeContact(const QString& userId, const QString& nickName)
{
    // The name is set on the card alone; the contact itself gets only the two ids.
    VcardInfo card;
    card.setNickName(nickName);
    FriendData contact;
    contact.setUserId(userId);
    contact.setUserJid(CommonFun::toJid(userId));
    contact.setVcardInfo(card);
    return contact;
}

/// Has the host answer for the signed-in user, "10001", whose name is "Me".
inline void introduceSelf()
{
    TestHost& host = TestHost::instance();
    // Static because the host is given its address, which has to stay valid after this function
    // returns.
    static const ContactData self = makeContact("10001", "Me");
    host.answer(HostRequest::GetSelfInfo, addressOf(&self));
}

// The author is always "7", so the post is never one of the signed-in user's, "10001", unless a
// test changes its uid.
inline DynamicResponseData makePost(const QString& statusId, const QString& content = "text")
{
    DynamicResponseData post;
    post.setStatusId(statusId);
    post.setUid("7");
    post.setNick("Tom");
    post.setContent(content);
    return post;
}

inline PraiseData makePraise(const QString& userId, const QString& nick)
{
    PraiseData praise;
    praise.setUid(userId);
    praise.setNick(nick);
    return praise;
}

// Encodes in memory, without a file. A width or height of 0 makes a null image, which is not
// saved, so the result is then empty.
inline QByteArray pngOfSize(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}
