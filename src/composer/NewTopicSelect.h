// The small topic list that opens at the composer's caret: the user's latest topics and the recommended ones, or
// the results of a search. One press chooses a topic.
#pragma once

#include "controls/PopupWindow.h"

#include <QSet>

#include <memory>

class TopicData;

namespace Ui {
class NewTopicSelect;
}

/// The opener forwards the controller's latest topics and search results.
class NewTopicSelect : public PopupWindow
{
    Q_OBJECT

public:
    explicit NewTopicSelect(QWidget* parent = nullptr);
    ~NewTopicSelect() override;

    /// Names the input that the choice is for; it comes back with the choice.
    void setSourceKey(const QString& key) { m_sourceKey = key; }
    /// How many characters the user has typed after the "#", which the choice is to replace.
    void setReplaceCount(int count) { m_replaceCount = count; }
    /// For a topic that is being typed in the composer itself.
    void hideSearchEdit();
    bool isSearchEditVisible() const;

    void setLatestTopics(bool ok, const QList<TopicData>& list);
    void setSearchTopics(bool ok, const QList<TopicData>& list);
    /// Empties the list and asks for the latest topics again.
    void resetTopics();

public slots:
    void slot_searchEditTextChanged(const QString& text);

signals:
    /// The topic's tag and the source key.
    void signal_addTopicToInput(const QString& text, const QString& sourceKey);
    /// Comes instead when the search edit is hidden and a replace count is set.
    void signal_addTopicToInputWithCount(const QString& text, const QString& sourceKey, int count);

private slots:
    void slot_getTopicClassDone(bool bSucced);
    void slot_getTopicListByIdDone(bool bSucced, const QString& classId, const QList<TopicData>& dataList);
    void slot_selectTopic(const QString& topicName, const QString& topicId);

private:
    /// False while the classes are not known.
    bool loadRecommendTopics();
    void appendRecommendTopics(const QList<TopicData>& topics, const QString& classId);
    void appendSection(QString heading, const QList<TopicData>& topics);
    void appendChip(const TopicData& topic);
    void appendLabel(const QString& text);
    void clearList();

    std::unique_ptr<Ui::NewTopicSelect> m_ui;
    QString m_sourceKey;
    int m_replaceCount = -1;
    QSet<QString> m_listedIds;
    QSet<QString> m_awaitedClassIds; ///< The recommended classes whose topics were asked for.
    bool m_awaitsClasses = false;
    bool m_searching = false;
};
