/*
 * Checks which skin and which account settings apply when none are given, and how stored values
 * take their place. The settings tests write an account's ini file below the user files root, load
 * it with loadUser() and compare the getters or the file that loading leaves behind. Each of them
 * uses account names of its own, so that no file of one test is read by another. The skin test
 * needs a host that has no skin yet.
 */
#include "common/CommonFun.h"
#include "data/SysUIData.h"
#include "support/Files.h"
#include "support/TestHost.h"
#include "support/TestMain.h"

namespace {

QString settingsPath(const QString& account)
{
    return CommonFun::userFilesRoot() + u'/' + account + "/newConfig.ini";
}

// Without settings no file is written, and the account loads as a new one. Otherwise the file has
// to be in place before loadUserSettings() reads it.
CUserInfo loadUser(const QString& account, const QByteArray& settings = {})
{
    if (!settings.isEmpty())
        writeFile(settingsPath(account), settings);
    CUserInfo user;
    // The folder comes first because the path of the account's ini file is built on it, as
    // aChosenMessageFolderIsCreated() shows.
    user.loadMessageFolder();
    user.loadUserSettings(account);
    return user;
}

} // namespace

class SkinAndSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void theGreenSkinServesUntilTheHostHasOne()
    {
        HostContext& context = TestHost::instance().context();
        QVERIFY(!context.sysUIData());
        SysUIData blue;
        blue.setThemeName("ThemeBlue");
        // An update changes an existing skin but does not create one, so the host still has none
        // afterwards.
        CommonFun::updateThemeData(blue);
        QVERIFY(!context.sysUIData());

        const SysUIData* theme = CommonFun::themeData();
        QVERIFY(theme->isBuiltInSkin());
        QCOMPARE(theme->getThemeColor(), "#33af56");
        // The four numbers at the end of the image's name are the border widths: "_22_9_3_3" gives
        // "22 9 3 3" here and "22px 9px 3px 3px" below.
        QCOMPARE(theme->getRightBubbleBorderImage(),
                 "url(images/Bubbles/bg_chat_bubble_default_right_22_9_3_3.png) 22 9 3 3 fill stretch stretch");
        QCOMPARE(theme->getRightBubbleBorderWidth(), "22px 9px 3px 3px");

        CommonFun::updateThemeData(blue);
        // The same object takes over the new skin, so pointers that callers already hold see the
        // change.
        QCOMPARE(CommonFun::themeData(), theme);
        QVERIFY(!theme->isBuiltInSkin());
    }

    void aBubbleNeedsFourWidths()
    {
        SysUIData skin = SysUIData::defaultSkin();
        // An unreadable width does not make the whole inset fail, as long as there are four of
        // them.
        skin.setLeftBubbleInset("Apx 12px 12px 18px");
        QCOMPARE(skin.getLeftBubbleInset(), "-22px 9px 9px 9px");

        skin.setLeftBubbleImage("a_1_2_3_4");
        // Two widths are too few, so this image is refused and the one before it stays. The inset
        // of three is refused in the same way.
        skin.setLeftBubbleImage("a_1_2.png");
        skin.setLeftBubbleInset("1px 2px 3px");
        QCOMPARE(skin.getLeftBubbleBorderImage(), "url(a_1_2_3_4) 1 2 3 4 fill stretch stretch");
        // The inset was worked out when it was set; the later image with other border widths does
        // not change it.
        QCOMPARE(skin.getLeftBubbleInset(), "-22px 9px 9px 9px");

        // A skin without a bubble image has no border widths, and then even a complete inset is
        // not taken.
        SysUIData withoutBorder;
        withoutBorder.setRightBubbleInset("1px 2px 3px 4px");
        QCOMPARE(withoutBorder.getRightBubbleInset(), "");
    }

    void convertsColours()
    {
        // Two hex digits per channel: 33 is 51, af is 175, 56 is 86.
        QCOMPARE(SysUIData::toRgbText("#33af56"), "51,175,86");
        QCOMPARE(SysUIData::toRgbText({}), "0,0,0");
        QCOMPARE(SysUIData::toColor("33af56"), QColor(51, 175, 86));
        // Alpha comes last here, 80 being 128, whereas Qt's own eight-digit notation puts it
        // first.
        QCOMPARE(SysUIData::toColor("33af5680"), QColor(51, 175, 86, 128));
    }

    void aNewAccountGetsTheDefaults()
    {
        const CUserInfo user = loadUser("new");
        const QString root = CommonFun::userFilesRoot();
        QCOMPARE(user.getUserDataPath(), root + "/new");
        QCOMPARE(user.getHeadImageDir(), root + "/new/designHeadImage/");
        QCOMPARE(user.getLocalDbPath(), root + "/new/localData.db");
        QCOMPARE(user.getAllUsersIniPath(), root + "/allusers/usersInfo.ini");
        QCOMPARE(user.getTransFilePath(), root + "/new/fileRec");

        QCOMPARE(user.getSendMsgFastkey(), "Ctrl+Enter");
        QCOMPARE(user.getSnapHide(), "1");
        QVERIFY(user.getAutoSort() && user.getAirBubbleMode() && user.getFirstRecallMsg() && !user.getShowAllRoom());
        QVERIFY(!user.getChatFontColor().isValid());
        QCOMPARE(user.getCanViewMobile(), "1");
        // Loading also writes the default to the new account's file.
        QVERIFY(readFile(settingsPath("new")).contains("CanViewMobile=1"));
    }

    void storedSettingsWin()
    {
        // Some keys differ from their getters: autoLunch feeds getAutoLaunch(), and NotAutoSort=1
        // means that getAutoSort() is false.
        const CUserInfo user =
            loadUser("old", "[basicSetting]\nautoLogin=a\nautoLunch=b\n"
                            "[msgSetting]\ntransfilepath=/in\nNotAutoSort=1\nshowAllRoom=1\nairBubbleMode=0\n"
                            "[statusSetting]\nAutoReplyStr=开会中\nFastReplyList=x, y\n"
                            "[hotkeySetting]\nSendMsgFastkey=Enter\nSnapHide=0\n[privacySetting]\nCanSearch=0\n"
                            "[BurnMsg]\nFirstOpenBurn=False\nFirstReadBurnMsg=false\n"
                            "[chatFontSetting]\nfontsize=10\nisbold=true\ntextcolor=#ff0000\n"
                            "[agentChatFontSetting]\nfontsize=10\n");
        QCOMPARE(QStringList({user.getAutoLogin(), user.getAutoLaunch(), user.getTransFilePath(), user.getAutoReply(),
                              user.getSendMsgFastkey(), user.getSnapHide(), user.getCanSearch()}),
                 QStringList({"a", "b", "/in", "开会中", "Enter", "0", "0"}));
        QCOMPARE(user.getFastReplyList(), QStringList({"x", "y"}));
        QVERIFY(!user.getAutoSort() && user.getShowAllRoom() && !user.getAirBubbleMode());
        // Case matters: "False" does not switch the flag off, "false" does.
        QVERIFY(user.getFirstOpenBurn() && !user.getFirstReadBurnMsg());
        QVERIFY(user.getChatFontBold() && !user.getAgentChatFontBold());
        QCOMPARE(user.getChatFontColor(), QColor(Qt::red));
        QCOMPARE(user.getChatFontSize(), 10.0);
        QCOMPARE(user.getAgentChatFontSize(), 14.0);
    }

    void theFormerDefaultFontSizeMovesOnce()
    {
        QCOMPARE(loadUser("font", "[chatFontSetting]\nfontsize=12\n").getChatFontSize(), 14.0);
        // Loading rewrites the size in the file, for the chat and the agent chat alike.
        QByteArray settings = readFile(settingsPath("font"));
        QCOMPARE(settings.count("fontsize=14\n"), 2); // with the agent chat's

        // This file has already been through the move, so a 12 in it is the user's own choice. It
        // must stay, and loading must leave the file as it is to the byte.
        settings.replace("fontsize=14", "fontsize=12");
        const CUserInfo chosen = loadUser("chosen", settings);
        QCOMPARE(chosen.getChatFontSize(), 12.0);
        QCOMPARE(chosen.getAgentChatFontSize(), 12.0);
        QCOMPARE(readFile(settingsPath("chosen")), settings);
    }

    void aChosenMessageFolderIsCreated()
    {
        const QString folder = QDir::home().filePath("消息/files");
        CommonFun::writeSetting(CommonFun::clientInfoIniPath(), "/msgSetting/msgfilepath", folder);
        CUserInfo user;
        user.loadMessageFolder();
        // Emptied at once, so that later loads don't use this folder. The user object keeps the
        // one it has read.
        CommonFun::writeSetting(CommonFun::clientInfoIniPath(), "/msgSetting/msgfilepath", "");
        QVERIFY(QDir(folder).exists());

        user.loadUserSettings("7");
        // The ini file follows the chosen folder, but received files stay below the user files
        // root.
        QCOMPARE(user.getUserIniPath(), folder + "/7/newConfig.ini");
        QCOMPARE(user.getTransFilePath(), CommonFun::userFilesRoot() + "/7/fileRec");
    }
};

MURMEL_TEST_MAIN(SkinAndSettingsTest)

#include "SkinAndSettingsTest.moc"
