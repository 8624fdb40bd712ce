// The card that shows the vote attached to a post that is being written.
#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class VoteWidget;
}

/// A window of its own, which only its owner shows, closes and deletes.
class VoteWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VoteWidget(QWidget* parent = nullptr);
    ~VoteWidget() override;

    void setVoteTitle(const QString& title);
    QString getVoteId() const { return m_voteId; }
    void setVoteId(const QString& voteId) { m_voteId = voteId; }

public slots:
    /// Only asks for the vote's removal; the card stays.
    void slot_close();

signals:
    void signal_deleteVote();

private:
    std::unique_ptr<Ui::VoteWidget> m_ui;
    QString m_voteId;
};
