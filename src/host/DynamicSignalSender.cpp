/*
 * Turns plain method calls into Qt signals of one shared object, so that the calling code and the
 * connected slots need not know each other.
 */
#include "host/DynamicSignalSender.h"

DynamicSignalSender* DynamicSignalSender::instance()
{
    // Made on the first call and never deleted, so it outlives static destruction at exit.
    static auto* const relay = new DynamicSignalSender;
    return relay;
}

void DynamicSignalSender::emitUpdateFriendInfo(const QString& jid, const VcardInfo& info)
{
    emit signal_updateFriendInfo(jid, info);
}

void DynamicSignalSender::emitSkinChange(const SysUIData& skin)
{
    emit signal_SkinChange(skin);
}

void DynamicSignalSender::emitUpdateFrdHead(const QString& jid, const QString& filePath)
{
    emit signal_updateFrdHead(jid, filePath);
}

void DynamicSignalSender::emitNotifyWindowsSize()
{
    emit signal_notifyWindowsSize();
}

void DynamicSignalSender::emitSelectEmoticon(const QString& jid, const QString& shortcut, const QString& imageName)
{
    emit signal_selectEmoticon(jid, shortcut, imageName);
}

#include "moc_DynamicSignalSender.cpp"
