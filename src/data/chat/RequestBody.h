// The body of a request from another user, which only the server writes.
#pragma once

#include "data/Field.h"
#include "data/JsonFields.h"

class RequestBody
{
public:
    /// False, with the record unchanged, when the text does not parse.
    bool parseJson(const QString& text) { return jsonFields().readText(text, *this); }

    MURMEL_FIELD(QString, requestId, RequestId)
    MURMEL_FIELD(QString, p, P)
    MURMEL_FIELD(QString, userId, UserId)
    MURMEL_FIELD(QString, name, Name)
    MURMEL_FIELD(QString, cpn, Cpn)
    MURMEL_FIELD(QString, rs, Rs)

private:
    static const JsonFields<RequestBody>& jsonFields()
    {
        static const JsonFields<RequestBody> fields{
            {"reqid", &RequestBody::m_requestId}, {"p", &RequestBody::m_p},     {"uid", &RequestBody::m_userId},
            {"n", &RequestBody::m_name},          {"cpn", &RequestBody::m_cpn}, {"rs", &RequestBody::m_rs},
        };
        return fields;
    }
};
