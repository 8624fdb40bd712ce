// The one way in which a record declares a field.
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

/// Declares the private member m_name with its public getName() and setName(). The optional last argument is the
/// initial value; without it the field starts empty, 0 or false. It leaves the access private: whatever a record
/// declares after its last field states its own access.
#define MURMEL_FIELD(Type, name, Name, ...)                                                                            \
public:                                                                                                                \
    Type get##Name() const                                                                                             \
    {                                                                                                                  \
        return m_##name;                                                                                               \
    }                                                                                                                  \
    void set##Name(const Type& value)                                                                                  \
    {                                                                                                                  \
        m_##name = value;                                                                                              \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    Type m_##name = Type(__VA_ARGS__);

/// Like MURMEL_FIELD without the setter, for a field that the record derives or sets by a rule of its own.
#define MURMEL_READ_FIELD(Type, name, Name, ...)                                                                       \
public:                                                                                                                \
    Type get##Name() const                                                                                             \
    {                                                                                                                  \
        return m_##name;                                                                                               \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    Type m_##name = Type(__VA_ARGS__);
