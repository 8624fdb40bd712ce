// The vote service: polls with their options, and who has chosen what.
#pragma once

#include "services/IdSequence.h"
#include "services/Server.h"

#include <QJsonObject>

namespace standin {

class Company;

class VoteService
{
public:
    VoteService(Server& server, const Company& company);

private:
    struct Option
    {
        QString title;
        QString picture;
        /// When each voter chose it, by user id.
        QMap<QString, qint64> voters;
    };
    struct Vote
    {
        int participants() const;

        QString author;
        /// What the author has set, under the keys that the replies use.
        QJsonObject settings;
        /// An option's id is its place here, counted from 1.
        QList<Option> options;
    };

    void seed();
    Reply list(const Request& request) const;
    Reply details(const Request& request) const;
    Reply create(const Request& request);
    Reply remove(const Request& request);
    Reply choose(const Request& request);
    Reply sharingStatus(const Request& request) const;
    Reply voters(const Request& request) const;
    QJsonObject describe(qint64 id, const QString& user) const;

    const Company& m_company;
    QMap<qint64, Vote> m_votes;
    IdSequence m_ids;
};

} // namespace standin
