// The friend picker's search results: online friends first, and each half in pinyin order.
#pragma once

#include <QListView>

class FriendData;
class QStandardItemModel;

class SearchListView : public QListView
{
    Q_OBJECT

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        PresenceRole = Qt::UserRole + 4, ///< Set for an offline friend only.
        SortRole = Qt::UserRole + 6,
        JidRole = Qt::UserRole + 8
    };

    explicit SearchListView(QWidget* parent = nullptr);

    void addFriend(const FriendData& data);
    void clear();

signals:
    void signal_selectFriend(const QString& jid);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QStandardItemModel* m_model;
};
