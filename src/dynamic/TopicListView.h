// The topic browser's list of the topics of one class.
#pragma once

#include <QHash>
#include <QListView>

class QStandardItem;
class QStandardItemModel;
class TopicData;

class TopicListView : public QListView
{
    Q_OBJECT

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        AvatarRole = Qt::UserRole + 2,
        DescriptionRole = Qt::UserRole + 5,
        IdRole = Qt::UserRole + 8,
        ParticipantsRole = Qt::UserRole + 35
    };

    explicit TopicListView(QWidget* parent = nullptr);

    /// A topic that is already listed keeps its row.
    void setTopicList(const QList<TopicData>& topics, bool clear);
    void updateAvatar(const QString& topicId, const QString& path);

signals:
    void signal_click(const QString& topicId);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QStandardItemModel* m_model;
    QHash<QString, QStandardItem*> m_itemMap;
};
