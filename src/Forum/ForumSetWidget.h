// The layer over the social window in which an administrator chooses how long a ban or a sticky post lasts.
#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class ForumSetWidget;
}

/// Closing only hides it, and the next showing offers the ban period that was chosen last.
class ForumSetWidget : public QWidget
{
    Q_OBJECT

public:
    enum Mode { Blacklist = 0, Stick = 1 };

    explicit ForumSetWidget(int mode, QWidget* parent = nullptr);
    ~ForumSetWidget() override;

    void setStatusId(const QString& statusId) { m_statusId = statusId; }
    void setTopicId(const QString& topicId) { m_topicId = topicId; }
    /// Any mode but Stick counts as Blacklist.
    void setMode(int mode);

public slots:
    void slot_close();
    void slot_datechange(const QDate& date);
    void slot_okBtnClicked();

signals:
    /// The limit is in days, or -1 for good.
    void signal_addBlackList(const QString& strStatusId, int iTimeLimit);
    void signal_stick(const QString& strStausId, int bIsStick, const QString& strTopicId, int iStickDayCount);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fillPeriods();
    void resetDate();

    std::unique_ptr<Ui::ForumSetWidget> m_ui;
    int m_mode = Blacklist;
    QString m_statusId;
    QString m_topicId;
};
