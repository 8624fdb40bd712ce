// The layer over the social window in which a new forum post is written.
#pragma once

#include "data/CardKind.h"
#include "data/TopicData.h"
#include "feed/PendingCards.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

class ComposerAttachments;
class FriendSelect;
class PopupWindow;

namespace Ui {
class ForumCreateWidget;
}

/// Keeps text, pictures and vote until the post has been accepted, so that a failed one can be sent again.
class ForumCreateWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ForumCreateWidget(QWidget* parent = nullptr);
    ~ForumCreateWidget() override;

    /// No board is chosen unless the id is one of theirs.
    void setTopicList(const QList<TopicData>& boards, const QString& currentTopicId);
    void publishFinished(bool success);
    /// Takes the current skin's colours: the publish button's and the board box's.
    void followSkin();

    // A card replaces the one that was attached before.
    void setServiceCard(const ServiceCardData& card);
    void setVoteShare(const VoteShareData& vote);
    void setLinkShare(const LinkShareData& link);
    /// Attaches a vote that was made for this post. The record is copied at once.
    void addVote(const VoteShareData* vote);
    void closePopups();
    /// Hides the composer with its draft and every pop-up that it shows, to come back as it was. A post that is
    /// accepted meanwhile closes it.
    void putAway();
    void bringBack();
    bool isPutAway() const { return m_isPutAway; }

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    // Publishing (ForumCreateWidget.cpp)
    void slot_close();
    void slot_createNewPost();
    void slot_setCreateBtnEnable(bool isEnable);
    void slot_contentTextChanged();
    void slot_selectPanel(int index);
    void slot_LineEditTextChanged(const QString& text);

    // The body (ForumCreateWidgetBody.cpp)
    void slot_showEmotionWidget();
    void slot_selectEmoticon(const QString& senderjid, const QString& sel_index, const QString& sel_file);
    void slot_cursorPosChanged();
    void slot_showMetionWidget();
    void slot_appendMetionFriend(const QString& jid, const QMap<QString, QString>& frdInfoMap);
    void slot_paste();

    // Pictures, votes and cards (ForumCreateWidgetAttachments.cpp)
    void slot_showImageWidget();
    void slot_showVoteWidget();

private:
    static inline const QString inputId = QStringLiteral("PublishForum");

    struct Draft
    {
        QString title;
        QString bodyHtml;

        bool operator==(const Draft& other) const = default;
    };

    void setUpControls();
    void connectControls();
    int bodyLength() const;
    bool canPublish() const;
    void applyPublishRule();
    void send(const Draft& draft);
    void showWarnTip(const QString& text, bool success);

    bool pasteEmoticons(const QString& html);
    static void showAbove(PopupWindow* popup, const QWidget* tool);
    void showCard(CardKind kind, const QString& picture, const QString& title, const QString& info = {});
    void connectAttachments();
    void updateVoteTool();

    std::unique_ptr<Ui::ForumCreateWidget> m_ui;
    /// The panel's height by its form; it gives some up where the window is lower.
    int m_panelHeight = 0;
    QList<TopicData> m_boards;

    QPointer<FriendSelect> m_friendPicker;
    ComposerAttachments* m_attachments;
    bool m_isUploading = false;
    PendingCards m_cards; ///< The kind of the one attached is the attachments'.

    Draft m_lastSent;
    QTimer m_repeatGuard{this};
    bool m_awaitsResult = false;
    bool m_isPutAway = false;
    bool m_pickerPutAway = false;
};
