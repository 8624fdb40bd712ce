// The topic browser of the moments page: a bar of topic classes, the topics of one class, and a keyword search.
#pragma once

#include "data/TopicClassData.h"

#include <QWidget>

#include <memory>

class QListWidget;
class QMovie;
class QListWidgetItem;
class TopicClassItem;
class TopicData;

namespace Ui {
class TopicWidget;
}

/// Built in design pixels, for the dpiScaleWidget() pass of the page that holds it.
class TopicWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TopicWidget(QWidget* parent = nullptr);
    ~TopicWidget() override;

    /// The button of the user's latest topics follows the classes.
    void setTopicClasses(const QList<TopicClassData>& classes);
    void setTopicList(bool ok, const QString& classId, const QList<TopicData>& topics, bool clear);
    /// Shows the current class as empty, or else as failed.
    void setTopicListState(const QString& classId, bool empty);
    void setSearchResult(bool ok, const QList<TopicData>& topics);
    void hideSearchList();
    void updateTopicAvatar(const QString& topicId, const QString& path);
    void updateSkin();
    /// Asks again for the topics of the class in front, which shows the animation meanwhile.
    void reload();

    /// A click on a watched widget closes the search results.
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void slot_getTopicList(const QString& strTopicClassId);

signals:
    void signal_topicListViewClicked(const QString& topicId);

private:
    enum class State { List, Loading, Empty, Failed };

private slots:
    void slot_searchEditTextChanged(const QString& strText);
    void slot_searchItemClicked(QListWidgetItem* item);
    /// The list holds the results of one request, so scrolling it asks for no more.
    void slot_searchScrollChanged(int /*position*/) {}
    void slot_retryBtnClicked();

private:
    void createSearchList();
    void showSearchList();
    void addClassItem(const QString& classId, const QString& name);
    void checkClass(const QString& classId);
    void requestTopics();
    void setState(State state);

    std::unique_ptr<Ui::TopicWidget> m_ui;
    QList<TopicClassData> m_classList;
    QList<TopicClassItem*> m_classItems;
    QListWidget* m_pSearchListWidget = nullptr;
    QString m_currentClassId; ///< Whose topics are shown or awaited.
    QString m_checkedClassId;
    QMovie* m_loadingMovie = nullptr; ///< Made once; it runs on behind an empty or failed class.
};
