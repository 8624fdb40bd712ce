// How the social services read their forms and wrap their answers.
#pragma once

#include "services/Reply.h"
#include "services/Request.h"

#include <QJsonArray>
#include <QJsonObject>

namespace standin {

constexpr int defaultPageSize = 20;

/// The refusals of the feed service.
enum class Refusal {
    Blacklisted = 1024,
    BadForm = 10001,
    NoSuchPost = 10002,
    TooLong = 10003,
    NoSuchComment = 10007,
    NoSuchBoard = 10014,
    RestrictedBoard = 10015,
    NotAudited = 10018,
};

/// An answer whose members stand beside its "code".
Reply coded(int code, QJsonObject members = {});
Reply done(const QJsonObject& members = {});
Reply doneWithData(const QJsonObject& data);
Reply refuse(Refusal refusal);

/// 0 when the field is missing or no number.
qint64 numberIn(const Request& request, const QByteArray& field);
bool flagIn(const Request& request, const QByteArray& field);
int pageSizeIn(const Request& request, const QByteArray& field = "count");

/// One page of a list, counted from 1.
template <typename Item>
QList<Item> pageOf(const QList<Item>& items, qint64 page, int pageSize)
{
    const qint64 start = (qBound<qint64>(1, page, items.size() + 1) - 1) * pageSize;
    return start < items.size() ? items.mid(static_cast<int>(start), pageSize) : QList<Item>();
}

template <typename Items, typename Writer>
QJsonArray jsonArray(const Items& items, Writer write)
{
    QJsonArray array;
    for (const auto& item : items)
        array << write(item);
    return array;
}

} // namespace standin
