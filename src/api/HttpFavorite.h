// The client of the favourites service.
#pragma once

#include "data/FavoriteData.h"
#include "http/FormClient.h"

/// Serves one call, emits its result unless the login has expired, and then deletes itself.
class HttpFavorite : public FormClient
{
    Q_OBJECT

public:
    explicit HttpFavorite(QObject* parent = nullptr);

    /// An empty search text lists all.
    void getFavoriteList(int pageNo, int pageSize, const QString& searchText);
    void addFavorite(const FavoriteData& favorite);
    void deleteFavorite(qint64 favoriteCode);

signals:
    void signal_getFavoriteListFinished(bool bSucced, int nPageNumber, int nPageSize, int nTotalCount,
                                        const QList<FavoriteData>& favoriteDataList);
    void signal_addFavoriteFinished(bool bSucced);
    void signal_deleteFavoriteFinished(bool bSucced, qint64 favoriteCode);

private slots:
    void slot_getFavoriteListFinished(const FormReply& formReply);
    void slot_addFavoriteFinished(const FormReply& formReply);
    void slot_deleteFavoriteFinished(const FormReply& formReply);

private:
    int m_pageNumber = 0;
    int m_pageSize = 0;
    qint64 m_favoriteCode = 0;
};
