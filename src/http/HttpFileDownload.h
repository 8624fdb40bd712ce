// A session that leaves redirects to signed storage addresses to its owner.
#pragma once

#include "http/HttpSession.h"

class HttpFileDownload : public CHttpSession
{
public:
    using CHttpSession::CHttpSession;

    bool isRedirectAllowed(const QString& url) const override;
};
