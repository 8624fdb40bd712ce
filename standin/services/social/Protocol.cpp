/*
 * Reads typed values from form fields and wraps answers as JSON objects that carry a "code", where
 * 0 stands for success.
 */
#include "services/social/Protocol.h"

namespace standin {

Reply coded(int code, QJsonObject members)
{
    // Set last, so it replaces any "code" among the members.
    members["code"] = code;
    return Reply::json(members);
}

Reply done(const QJsonObject& members)
{
    return coded(0, members);
}

Reply doneWithData(const QJsonObject& data)
{
    return done({{"data", data}});
}

Reply refuse(Refusal refusal)
{
    return coded(static_cast<int>(refusal));
}

qint64 numberIn(const Request& request, const QByteArray& field)
{
    return request.field(field).toLongLong();
}

bool flagIn(const Request& request, const QByteArray& field)
{
    // Only this exact spelling counts: "True" and "1" are false.
    return request.field(field) == "true";
}

int pageSizeIn(const Request& request, const QByteArray& field)
{
    const int size = request.field(field).toInt();
    // Text that is no number becomes 0 and, like a negative size, gets the default.
    return size > 0 ? size : defaultPageSize;
}

} // namespace standin
