// The one rule that turns a photo name from the server into the picture to draw.
#pragma once

#include "common/Constants.h"

#include <QString>

struct Avatar
{
    static constexpr char defaultService[] = "Resources/images/FriendDetail/ic_portrait_server_90.png";
    static constexpr char defaultCustomer[] = "Resources/images/CommonCtrls/kvim_customer.png";

    enum class Source { Default, Shipped, Downloaded };

    /// Prefers a picture that ships with the client to one in the user's head-image folder, which need not exist yet.
    /// A name that is empty or could leave its folder gives the default picture.
    static Avatar resolve(const QString& photoName, const QString& defaultPicture = defaultHeadImage);

    bool isSystemAvatar() const { return source != Source::Downloaded; }

    QString path;
    Source source = Source::Default;
};

/// Like Avatar::resolve(), but a shipped picture has its absolute path and a downloaded one gets no suffix.
QString customerAvatarPath(const QString& photoName);
