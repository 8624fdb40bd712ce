#include "data/CUserInfo.h"

#include "common/CommonFun.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {

constexpr double formerDefaultFontSize = 12.0;
constexpr int defaultFontSize = 14;

QString text(const QSettings& settings, const QString& key)
{
    return settings.value(key).toString();
}

QString textOr(const QSettings& settings, const QString& key, const QString& fallback)
{
    const QString stored = text(settings, key);
    return stored.isEmpty() ? fallback : stored;
}

// Everything is allowed until the user says otherwise, and the file is told so.
QString privacyChoice(QSettings& settings, const QString& key)
{
    if (text(settings, key).isEmpty())
        settings.setValue(key, "1");
    return text(settings, key);
}

// Happens once for each font, so that a size chosen afterwards stays.
void moveToDefaultFontSize(QSettings& settings, const QString& group)
{
    const QString doneKey = group + "/fontSizeRewrited";
    if (settings.value(doneKey).toBool())
        return;
    settings.setValue(group + "/fontsize", defaultFontSize);
    settings.setValue(doneKey, true);
}

} // namespace

CUserInfo::CUserInfo()
    : m_userFilesRoot(CommonFun::userFilesRoot())
{
}

CUserInfo* CUserInfo::instance()
{
    static auto* const record = new CUserInfo;
    return record;
}

void CUserInfo::loadMessageFolder()
{
    const auto read = [path = CommonFun::clientInfoIniPath()](const char* key) {
        return CommonFun::readSetting(path, key).toString();
    };
    m_saveToRoot = read("/msgSetting/SaveToRoot");
    m_saveToMyDoc = read("/msgSetting/SaveToMyDoc");
    m_saveToMyChosen = read("/msgSetting/SaveToMyChosen");
    m_msgFilePath = read("/msgSetting/msgfilepath");
    if (m_msgFilePath.isEmpty())
        m_msgFilePath = m_userFilesRoot;
    QDir().mkpath(getMsgFileAbsolutePath());
}

void CUserInfo::loadUserSettings(const QString& accountId)
{
    m_accountId = accountId;
    derivePaths();

    QSettings settings(m_userIniPath, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    loadPlainTexts(settings);
    loadMessageSettings(settings);
    loadHotKeys(settings);
    loadPrivacy(settings);
    loadChatFont(settings);
    loadAgentChatFont(settings);
    m_autoReplyList = settings.value("/statusSetting/AutoReplyList").toStringList();
    m_fastReplyList = settings.value("/statusSetting/FastReplyList").toStringList();
    m_needHide = settings.value("/HideSetting/NeedHide").toInt();
}

QString CUserInfo::getMsgFileAbsolutePath() const
{
    return QFileInfo(m_msgFilePath).absoluteFilePath();
}

void CUserInfo::derivePaths()
{
    m_dataFolder = m_msgFilePath + u'/' + m_accountId;
    m_headImageDir = m_dataFolder + "/designHeadImage/";
    m_dataLocation = QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).absolutePath();
    m_userIniPath = m_dataFolder + "/newConfig.ini";
    m_allUsersIniPath = m_msgFilePath + "/allusers/usersInfo.ini";
    m_clientInfoIniPath = CommonFun::clientInfoIniPath();
    m_localDbPath = QFileInfo(m_dataFolder + "/localData.db").absoluteFilePath();
}

void CUserInfo::loadPlainTexts(const QSettings& settings)
{
    static constexpr std::pair<const char*, QString CUserInfo::*> fields[] = {
        {"/basicSetting/autoLogin", &CUserInfo::m_autoLogin},
        {"/basicSetting/autoLunch", &CUserInfo::m_autoLaunch},
        {"/basicSetting/autoLogin_statu", &CUserInfo::m_autoLoginStatus},
        {"/basicSetting/mainwindowWarn", &CUserInfo::m_mainWindowWarn},
        {"/basicSetting/hideMainWindow", &CUserInfo::m_hideMainWindow},
        {"/basicSetting/closeMainWindow", &CUserInfo::m_closeMainWindow},
        {"/basicSetting/closeVoice", &CUserInfo::m_closeVoice},
        {"/basicSetting/openUnColsedDialog", &CUserInfo::m_openUnclosedDialog},
        {"/basicSetting/alwaysCloseAllDialog", &CUserInfo::m_alwaysCloseAllDialog},
        {"/basicSetting/notAllIMUser", &CUserInfo::m_notAllIMUser},
        {"/basicSetting/haveExistFriend", &CUserInfo::m_haveExistFriend},
        {"/msgSetting/allowShaked", &CUserInfo::m_allowShaked},
        {"/msgSetting/msgSync", &CUserInfo::m_msgSync},
        {"/statusSetting/ChangeToAway", &CUserInfo::m_changeToAway},
        {"/statusSetting/awayMinute", &CUserInfo::m_awayMinute},
        {"/statusSetting/ChangeToBusy", &CUserInfo::m_changeToBusy},
        {"/statusSetting/IsAutoReply", &CUserInfo::m_isAutoReply},
        {"/statusSetting/AutoReplyStr", &CUserInfo::m_autoReply},
        {"/statusSetting/FastReplyStr", &CUserInfo::m_fastReply},
        {"/safeSetting/allAllowed", &CUserInfo::m_allAllowed},
        {"/safeSetting/someAllowed", &CUserInfo::m_someAllowed},
        {"/safeSetting/allForbidden", &CUserInfo::m_allForbidden},
    };
    for (const auto& [key, member] : fields)
        this->*member = text(settings, key);
}

void CUserInfo::loadMessageSettings(const QSettings& settings)
{
    m_transFilePath = text(settings, "/msgSetting/transfilepath");
    if (m_transFilePath.isEmpty()) {
        m_defaultFileRecPath = m_userFilesRoot + u'/' + m_accountId + "/fileRec";
        m_transFilePath = m_defaultFileRecPath;
    }
    m_autoSort = textOr(settings, "/msgSetting/NotAutoSort", "0") == "0";
    m_showAllRoom = text(settings, "/msgSetting/showAllRoom") == "1";
    m_airBubbleMode = textOr(settings, "/msgSetting/airBubbleMode", "1") == "1";
    m_firstOpenBurn = text(settings, "/BurnMsg/FirstOpenBurn") != "false";
    m_firstReadBurnMsg = text(settings, "/BurnMsg/FirstReadBurnMsg") != "false";
    m_firstRecallMsg = text(settings, "/RecallMsg/FirstRecallMsg") != "false";
}

void CUserInfo::loadHotKeys(const QSettings& settings)
{
    m_catchMsgHotkey = text(settings, "/hotkeySetting/CatchMsgHotkey");
    m_cutPictureHotKey = text(settings, "/hotkeySetting/CutPictureHotKey");
    m_sendMsgFastkey = textOr(settings, "/hotkeySetting/SendMsgFastkey", "Ctrl+Enter");
    m_snapHide = text(settings, "/hotkeySetting/SnapHide") == "0" ? "0" : "1";
}

void CUserInfo::loadPrivacy(QSettings& settings)
{
    m_canSearch = privacyChoice(settings, "/privacySetting/CanSearch");
    m_canViewCompanyInfo = privacyChoice(settings, "/privacySetting/CanViewCompanyInfo");
    m_canViewMobile = privacyChoice(settings, "/privacySetting/CanViewMobile");
}

void CUserInfo::loadChatFont(QSettings& settings)
{
    if (settings.value("/chatFontSetting/fontsize").toDouble() == formerDefaultFontSize)
        moveToDefaultFontSize(settings, "/chatFontSetting");

    m_chatFontFamily = text(settings, "/chatFontSetting/fontfamily");
    m_chatFontBold = settings.value("/chatFontSetting/isbold").toBool();
    m_chatFontItalic = settings.value("/chatFontSetting/isitalic").toBool();
    m_chatFontSize = settings.value("/chatFontSetting/fontsize").toDouble();
    m_chatFontUnderline = settings.value("/chatFontSetting/hasunderline").toBool();
    setChatFontColor(text(settings, "/chatFontSetting/textcolor"));
}

void CUserInfo::loadAgentChatFont(QSettings& settings)
{
    moveToDefaultFontSize(settings, "/agentChatFontSetting");

    m_agentChatFontFamily = text(settings, "/agentChatFontSetting/fontfamily");
    m_agentChatFontBold = settings.value("/agentChatFontSetting/isbold").toBool();
    m_agentChatFontItalic = settings.value("/agentChatFontSetting/isitalic").toBool();
    m_agentChatFontSize = settings.value("/agentChatFontSetting/fontsize").toDouble();
    m_agentChatFontUnderline = settings.value("/agentChatFontSetting/hasunderline").toBool();
    setAgentChatFontColor(text(settings, "/agentChatFontSetting/textcolor"));
}
