// The dialog in which the user ticks any number of topics, class by class.
#pragma once

#include "controls/PopupWindow.h"

#include <QHash>

#include <memory>

class QListWidgetItem;
class SingleTopic;
class SysUIData;
class TopicData;

namespace Ui {
class TopicSelect;
}

class TopicSelect : public PopupWindow
{
    Q_OBJECT

public:
    /// The one dialog, hidden at first and built anew once the last one is gone.
    static TopicSelect* instance();
    ~TopicSelect() override;

    /// Names the input that the choice is for; it comes back with the choice.
    void setSourceKey(const QString& key) { m_sourceKey = key; }

public slots:
    void slot_SkinChange(const SysUIData& skin);

signals:
    /// The tags of the topics in the order in which they were ticked, and the source key.
    void signal_addTopicToInput(const QString& text, const QString& id);

protected:
    void changeEvent(QEvent* event) override;

private:
    TopicSelect();

private slots:
    void slot_selectTopic(const QString& topicId, bool select);
    void slot_acceptBtnClicked();
    void slot_typeItemClicked(QListWidgetItem* item);
    void slot_topicScrollChanged(int iValue);
    void slot_getTopicClassDone(bool bSucced);
    void slot_getTopicListByIdDone(bool bSucced, const QString& classId, const QList<TopicData>& dataList);
    void slot_downTopicAvatarDone(bool bSucced, const QString& id, const QString& filePath);

private:
    void connectSignals();
    void fillClassList();
    void loadClassTopics(const QString& classId);
    void showLoading(bool loading);
    void appendTopics(const QList<TopicData>& topics);
    void clearTopics();

    std::unique_ptr<Ui::TopicSelect> m_ui;
    QStringList m_selectedIds;
    QHash<QString, SingleTopic*> m_rows; ///< Of the current class, by topic id.
    QString m_currentClassId;
    QString m_sourceKey;
    bool m_awaitsClasses = false;
    bool m_awaitsTopics = false;
};
