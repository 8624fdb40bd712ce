// The grid of five hot topics on the moments page, with a last cell that leads to all topics.
#pragma once

#include <QTableView>

class QStandardItemModel;
class TopicData;

class HotTopicTableView : public QTableView
{
    Q_OBJECT

public:
    enum Role {
        TextRole = Qt::UserRole + 1,
        RowRole = Qt::UserRole + 10,
        OpensRole = Qt::UserRole + 13, ///< True for a cell that names something to open.
        LinkTextRole = Qt::UserRole + 16,
        IdRole = Qt::UserRole + 90
    };

    /// How many topics the grid has room for.
    static constexpr int topicCount = 5;
    /// What the last cell reports in place of a topic's id.
    static inline const QString moreTopicsId = QStringLiteral("moretopic");

    explicit HotTopicTableView(QWidget* parent = nullptr);

    /// An empty list means that loading failed, and offers to load again.
    void setHotTopics(const QList<TopicData>& topics);

signals:
    void signal_getTopicDynamic(const QString& strId);

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void slot_getItem(const QModelIndex& index);

private:
    void showFailure();
    /// The cells at their full width, or narrower in a narrower window, so that all three columns show.
    void fitColumns();

    QStandardItemModel* m_model;
    bool m_failed = false;
};
