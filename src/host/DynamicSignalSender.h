// Relays the host's notifications as signals to whichever windows care.
#pragma once

#include "data/SysUIData.h"
#include "data/VcardInfo.h"

#include <QObject>

class DynamicSignalSender : public QObject
{
    Q_OBJECT

public:
    static DynamicSignalSender* instance();

    void emitUpdateFriendInfo(const QString& jid, const VcardInfo& info);
    void emitSkinChange(const SysUIData& skin);
    void emitUpdateFrdHead(const QString& jid, const QString& filePath);
    void emitNotifyWindowsSize();
    void emitSelectEmoticon(const QString& jid, const QString& shortcut, const QString& imageName);

signals:
    void signal_updateFriendInfo(const QString& jid, const VcardInfo& info);

    /// The record is the host's own; a slot copies what it keeps.
    void signal_SkinChange(const SysUIData& skindata);

    void signal_updateFrdHead(const QString& strJid, const QString& strFilePath);
    void signal_notifyWindowsSize();
    void signal_selectEmoticon(const QString& strJid, const QString& strShortCut, const QString& strImageName);

private:
    DynamicSignalSender() = default;
};
