// The favourites service: what each user has saved.
#pragma once

#include "services/Server.h"

#include <QJsonObject>

namespace standin {

class Company;

class FavoriteService
{
public:
    FavoriteService(Server& server, const Company& company);

private:
    Reply list(const Request& request) const;
    Reply add(const Request& request);
    Reply remove(const Request& request);

    const Company& m_company;
    /// By user id, the newest first.
    QHash<QString, QList<QJsonObject>> m_favorites;
    qint64 m_lastCode = 0;
};

} // namespace standin
