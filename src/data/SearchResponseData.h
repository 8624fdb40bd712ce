// The people on one page of a search of the organisation.
#pragma once

#include "data/Field.h"
#include "data/SearchUserData.h"

class SearchResponseData
{
public:
    int getUserCount() const { return m_userList.size(); }

    MURMEL_FIELD(QList<SearchUserData>, userList, UserList)
};

Q_DECLARE_METATYPE(SearchResponseData)
