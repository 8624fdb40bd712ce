#include "plugin/MurmelMessageProcess.h"

#include "data/ServiceCardData.h"
#include "data/SysUIData.h"
#include "data/VcardInfo.h"
#include "data/VoteShareData.h"
#include "host/BaseEvent.h"
#include "host/DynamicSignalSender.h"
#include "host/HostChannel.h"
#include "host/HostProtocol.h"
#include "plugin/SocialMainWidget.h"

namespace {

enum class ShowMode { Moments = 0, Forum = 2 };

} // namespace

MurmelMessageProcess* MurmelMessageProcess::instance()
{
    static auto* const processor = new MurmelMessageProcess;
    return processor;
}

MurmelMessageProcess::MurmelMessageProcess()
    : m_mainWidget(SocialMainWidget::instance())
{
}

void MurmelMessageProcess::setEventReceiver(QObject* receiver)
{
    HostChannel::setReceiver(receiver);
}

SocialMainWidget* MurmelMessageProcess::mainWidget(void* /*argument*/) const
{
    return m_mainWidget;
}

void MurmelMessageProcess::deliverToHost(BaseEvent* event)
{
    HostChannel::deliver(event);
}

SocialMainWidget* MurmelMessageProcess::window()
{
    if (!m_mainWidget)
        m_mainWidget = SocialMainWidget::instance();
    return m_mainWidget;
}

void MurmelMessageProcess::customEvent(QEvent* event)
{
    // Another custom event of the same type is not ours to read.
    const auto* message = event && event->type() == BaseEvent::eventType ? dynamic_cast<BaseEvent*>(event) : nullptr;
    if (!message)
        return;
    if (const QString receiver = message->receiverId(); !receiver.isEmpty() && receiver != ModuleId::plugin)
        return;
    handle(*message);
}

void MurmelMessageProcess::handle(const BaseEvent& message)
{
    const QByteArray payload = message.data();
    DynamicSignalSender* const relay = DynamicSignalSender::instance();

    switch (HostMessage(message.code())) {
    case HostMessage::FriendInfoChanged:
        if (const auto [jid, address] = readPayload<QString, qint64>(payload); address != 0) {
            // A copy of the host's card, which also drops what the server spelled out as line breaks.
            const VcardInfo card(*objectAt<const VcardInfo>(address));
            relay->emitUpdateFriendInfo(jid, card);
        }
        break;
    case HostMessage::HeadImageChanged: {
        const auto [jid, path] = readPayload<QString, QString>(payload);
        relay->emitUpdateFrdHead(jid, path);
        break;
    }
    case HostMessage::ShowMomentsPage:
    case HostMessage::ShowForumPage: {
        const auto [maximized, target, extra, kind] = readPayload<bool, QString, QByteArray, int>(payload);
        const ShowMode mode =
            HostMessage(message.code()) == HostMessage::ShowMomentsPage ? ShowMode::Moments : ShowMode::Forum;
        window()->showPage(int(mode), kind, target, maximized, extra);
        break;
    }
    case HostMessage::ShowTopicList:
        window()->showTopicList(false);
        break;
    case HostMessage::UnreadCount: {
        const auto [hide, count, kind, pictureId] = readPayload<bool, int, int, QString>(payload);
        window()->setUnreadCount(hide, count, kind, pictureId);
        break;
    }
    case HostMessage::SkinChanged:
        if (const auto* skin = objectIn<const SysUIData>(payload))
            relay->emitSkinChange(*skin);
        break;
    case HostMessage::WindowSizeChanged:
        relay->emitNotifyWindowsSize();
        break;
    case HostMessage::ShareServiceCard:
        if (auto* card = objectIn<ServiceCardData>(payload))
            window()->shareServiceCard(card);
        break;
    case HostMessage::EnableVoteButton:
        window()->enableVoteButton();
        break;
    case HostMessage::RefreshMessageAlert:
        window()->refreshMsgAlert();
        break;
    case HostMessage::ShowUnreadMark:
        window()->showUnreadMark(valueIn<int>(payload));
        break;
    case HostMessage::VoteMade:
        if (auto* vote = objectIn<VoteShareData>(payload))
            window()->addVote(vote);
        break;
    case HostMessage::EmoticonChosen: {
        const auto [jid, shortcut, image, requester] = readPayload<QString, QString, QString, int>(payload);
        if (requester == socialEmoticonRequester)
            relay->emitSelectEmoticon(jid, shortcut, image);
        break;
    }
    }
}

#include "moc_MurmelMessageProcess.cpp"
