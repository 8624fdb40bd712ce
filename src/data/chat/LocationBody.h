// The body of a chat message that shares a place.
#pragma once

#include "data/Field.h"
#include "data/JsonFields.h"

class LocationBody
{
public:
    /// False, with the record unchanged, when the text does not parse.
    bool parseJson(const QString& text) { return jsonFields().readText(text, *this); }
    QString toJson() const { return compactJson(jsonFields().write(*this)); }

    MURMEL_FIELD(double, latitude, Latitude)
    MURMEL_FIELD(double, longitude, Longitude)
    MURMEL_FIELD(QString, address, Address)

private:
    static const JsonFields<LocationBody>& jsonFields()
    {
        static const JsonFields<LocationBody> fields{
            {"la", &LocationBody::m_latitude},
            {"lo", &LocationBody::m_longitude},
            {"ad", &LocationBody::m_address},
        };
        return fields;
    }
};
