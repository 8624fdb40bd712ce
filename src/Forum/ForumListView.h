// The list in the board panel: the forum's three lists of posts, then its boards.
#pragma once

#include <QListView>
#include <QMap>

class QStandardItem;
class QStandardItemModel;
class TopicData;

class ForumListView : public QListView
{
    Q_OBJECT

public:
    enum Role {
        TextRole = Qt::UserRole + 1,
        HeaderTextRole = Qt::UserRole + 3,
        IsHeaderRole = Qt::UserRole + 7,
        KeyRole = Qt::UserRole + 90, ///< The page key of a list, or the id of a board.
        IsRecommendedRole = Qt::UserRole + 120,
        IsCurrentRole = Qt::UserRole + 123,
        HeaderKeyRole = Qt::UserRole + 161,
    };

    explicit ForumListView(QWidget* parent = nullptr);

    /// Leaves no row marked.
    void setTopicList(const QList<TopicData>& boards);
    /// Marks the row with this key, if there is one, and no other.
    void setCurrentPage(const QString& key);

public slots:
    void slot_selectTopic(const QModelIndex& index);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void addHeader(const QString& key, const QString& text);
    void addPage(const QString& key, const QString& text, const QString& toolTip, bool recommended = false);
    QStandardItem* addRow(const QString& key, int height);
    void applyStyle(const QString& scrollBarSheet);

    QStandardItemModel* m_model;
    QMap<QString, QStandardItem*> m_rows;
};
