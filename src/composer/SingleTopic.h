// One row of a topic picker, in one of three presentations.
#pragma once

#include "data/TopicData.h"

#include <QWidget>

#include <memory>

namespace Ui {
class SingleTopic;
}

class SingleTopic : public QWidget
{
    Q_OBJECT

public:
    explicit SingleTopic(QWidget* parent = nullptr);
    ~SingleTopic() override;

    /// Check box, picture and tag, for the dialog.
    void setTopicData(const TopicData& topic);
    /// The tag alone, chosen by a press.
    void setChipData(const TopicData& topic);
    /// The name as a heading, which takes no press.
    void setLabelData(const TopicData& topic);
    TopicData getTopicData() const { return m_topic; }

    /// Takes a topic's photo: its id or its path.
    void setAvatar(const QString& photo);
    bool isChecked() const;
    void setChecked(bool checked);

signals:
    void signal_selectTopic(const QString& topicId, bool select);
    void signal_mousePress(const QString& topicName, const QString& topicId, bool select);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private slots:
    void slot_checkBtnClicked();

private:
    void showTextOnly(const TopicData& topic, const QString& text, int height);

    std::unique_ptr<Ui::SingleTopic> m_ui;
    TopicData m_topic;
    bool m_isChip = false;
};
