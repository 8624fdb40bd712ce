// The body of a notice about a list of users, which only the server writes. Its names are held as HTML.
#pragma once

#include "data/Field.h"

class ListNoticeBody
{
public:
    struct Entry
    {
        QString id;
        QString name;
    };

    /// Appends to the entries. False, with the record unchanged, when the text does not parse.
    bool parseJson(const QString& text);

    MURMEL_FIELD(QString, s, S)
    MURMEL_FIELD(QString, sid, Sid)
    MURMEL_FIELD(QString, rs, Rs)
    MURMEL_FIELD(QString, rn, Rn)
    MURMEL_FIELD(QString, rid, Rid)
    MURMEL_FIELD(QString, info, Info)
    MURMEL_FIELD(QList<Entry>, entries, Entries)
    /// Joined by the ideographic comma.
    MURMEL_READ_FIELD(QString, entryNames, EntryNames)
    MURMEL_FIELD(int, st, St)
    MURMEL_FIELD(bool, hsy, Hsy)
    /// Joined by ",".
    MURMEL_READ_FIELD(QString, entryIds, EntryIds)

private:
    void appendEntry(const Entry& entry);
};
