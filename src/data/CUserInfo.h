// The folders, files and settings of the signed-in account. A setter changes the record, never the file.
#pragma once

#include "data/Field.h"

#include <QColor>
#include <QStringList>

class QSettings;

class CUserInfo
{
public:
    CUserInfo();

    /// The library's own record, which stays empty; the host's is CommonFun::userInfo().
    static CUserInfo* instance();

    /// The first step: finds the message folder and creates it.
    void loadMessageFolder();
    /// The second step: derives the account's paths and reads its settings, bringing the file up to date.
    void loadUserSettings(const QString& accountId);

    QString getMsgFileAbsolutePath() const;

    void setChatFontColor(const QString& name) { m_chatFontColor.setNamedColor(name); }
    void setAgentChatFontColor(const QString& name) { m_agentChatFontColor.setNamedColor(name); }

    // Paths.
    MURMEL_READ_FIELD(QString, accountId, AccountId)
    MURMEL_READ_FIELD(QString, userFilesRoot, UserFilesRoot)
    /// Without a separator at the end.
    MURMEL_READ_FIELD(QString, dataFolder, UserDataPath)
    /// With a separator at the end.
    MURMEL_READ_FIELD(QString, headImageDir, HeadImageDir)
    MURMEL_READ_FIELD(QString, dataLocation, DataLocation)
    MURMEL_READ_FIELD(QString, userIniPath, UserIniPath)
    MURMEL_READ_FIELD(QString, allUsersIniPath, AllUsersIniPath)
    MURMEL_READ_FIELD(QString, clientInfoIniPath, ClientInfoIniPath)
    MURMEL_READ_FIELD(QString, localDbPath, LocalDbPath)
    MURMEL_READ_FIELD(QString, defaultFileRecPath, DefaultFileRecPath)

    // The message folder, which is the parent of every account's data folder.
    MURMEL_FIELD(QString, saveToRoot, SaveToRoot)
    MURMEL_FIELD(QString, saveToMyDoc, SaveToMyDoc)
    MURMEL_FIELD(QString, saveToMyChosen, SaveToMyChosen)
    MURMEL_FIELD(QString, msgFilePath, MsgFilePath)

    // Start-up and windows.
    MURMEL_FIELD(QString, autoLogin, AutoLogin)
    MURMEL_FIELD(QString, autoLaunch, AutoLaunch)
    MURMEL_FIELD(QString, autoLoginStatus, AutoLoginStatus)
    MURMEL_FIELD(QString, mainWindowWarn, MainWindowWarn)
    MURMEL_FIELD(QString, hideMainWindow, HideMainWindow)
    MURMEL_FIELD(QString, closeMainWindow, CloseMainWindow)
    MURMEL_FIELD(QString, closeVoice, CloseVoice)
    MURMEL_FIELD(QString, openUnclosedDialog, OpenUnclosedDialog)
    MURMEL_FIELD(QString, alwaysCloseAllDialog, AlwaysCloseAllDialog)
    MURMEL_FIELD(QString, notAllIMUser, NotAllIMUser)
    MURMEL_FIELD(QString, haveExistFriend, HaveExistFriend)
    MURMEL_FIELD(int, needHide, NeedHide)

    // Messages.
    MURMEL_FIELD(QString, transFilePath, TransFilePath)
    MURMEL_FIELD(QString, allowShaked, AllowShaked)
    MURMEL_FIELD(QString, msgSync, MsgSync)
    MURMEL_FIELD(bool, airBubbleMode, AirBubbleMode)
    MURMEL_FIELD(bool, showAllRoom, ShowAllRoom)
    MURMEL_FIELD(bool, autoSort, AutoSort)
    MURMEL_FIELD(bool, firstOpenBurn, FirstOpenBurn)
    MURMEL_FIELD(bool, firstReadBurnMsg, FirstReadBurnMsg)
    MURMEL_FIELD(bool, firstRecallMsg, FirstRecallMsg)

    // Presence and canned replies.
    MURMEL_FIELD(QString, changeToAway, ChangeToAway)
    MURMEL_FIELD(QString, awayMinute, AwayMinute)
    MURMEL_FIELD(QString, changeToBusy, ChangeToBusy)
    MURMEL_FIELD(QString, isAutoReply, IsAutoReply)
    MURMEL_FIELD(QString, autoReply, AutoReply)
    MURMEL_FIELD(QStringList, autoReplyList, AutoReplyList)
    MURMEL_FIELD(QString, fastReply, FastReply)
    MURMEL_FIELD(QStringList, fastReplyList, FastReplyList)

    // Hot keys.
    MURMEL_FIELD(QString, catchMsgHotkey, CatchMsgHotkey)
    MURMEL_FIELD(QString, cutPictureHotKey, CutPictureHotKey)
    MURMEL_FIELD(QString, sendMsgFastkey, SendMsgFastkey)
    MURMEL_FIELD(QString, snapHide, SnapHide)

    // Safety and privacy.
    MURMEL_FIELD(QString, allAllowed, AllAllowed)
    MURMEL_FIELD(QString, someAllowed, SomeAllowed)
    MURMEL_FIELD(QString, allForbidden, AllForbidden)
    MURMEL_FIELD(QString, canSearch, CanSearch)
    MURMEL_FIELD(QString, canViewCompanyInfo, CanViewCompanyInfo)
    MURMEL_FIELD(QString, canViewMobile, CanViewMobile)

    // The fonts of chats, and of chats with an agent.
    MURMEL_FIELD(QString, chatFontFamily, ChatFontFamily)
    MURMEL_FIELD(bool, chatFontBold, ChatFontBold)
    MURMEL_FIELD(bool, chatFontItalic, ChatFontItalic)
    MURMEL_FIELD(double, chatFontSize, ChatFontSize)
    MURMEL_FIELD(bool, chatFontUnderline, ChatFontUnderline)
    MURMEL_READ_FIELD(QColor, chatFontColor, ChatFontColor)
    MURMEL_FIELD(QString, agentChatFontFamily, AgentChatFontFamily)
    MURMEL_FIELD(bool, agentChatFontBold, AgentChatFontBold)
    MURMEL_FIELD(bool, agentChatFontItalic, AgentChatFontItalic)
    MURMEL_FIELD(double, agentChatFontSize, AgentChatFontSize)
    MURMEL_FIELD(bool, agentChatFontUnderline, AgentChatFontUnderline)
    MURMEL_READ_FIELD(QColor, agentChatFontColor, AgentChatFontColor)

private:
    void derivePaths();
    void loadPlainTexts(const QSettings& settings);
    void loadMessageSettings(const QSettings& settings);
    void loadHotKeys(const QSettings& settings);
    void loadPrivacy(QSettings& settings);
    void loadChatFont(QSettings& settings);
    void loadAgentChatFont(QSettings& settings);
};
