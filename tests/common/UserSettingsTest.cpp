/*
 * Checks that user settings are kept in an INI file below Documents, with defaults for absent
 * keys. init deletes that file before each test, so each starts without stored values, and the
 * setters, the getters and the raw readSetting and writeSetting calls then work on the same file.
 */
#include "common/CommonFun.h"
#include "support/TestHost.h"
#include "support/TestMain.h"

class UserSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestHost::instance(); }
    void init() { QFile::remove(iniPath()); }

    void clientFilesLieUnderDocuments()
    {
        const QString documents = QDir::homePath() + "/Documents";
        QCOMPARE(CommonFun::clientInfoIniPath(), documents + "/KorvelIm/newIMInfo.ini");
        QCOMPARE(CommonFun::versionIniPath(), documents + "/KorvelIm/Version.ini");
        QCOMPARE(iniPath(), documents + "/KorvelImFiles/10001/newConfig.ini");
    }

    void absentKeysReadAsTheirDefaultsAndWriteNothing()
    {
        QCOMPARE(CommonFun::getChatFontSize(), 0);
        QCOMPARE(CommonFun::getChatFontBold(), false);
        QCOMPARE(CommonFun::getSavePicPath(), "");
        QCOMPARE(CommonFun::getFastReplyList(), QStringList());
        QCOMPARE(CommonFun::getWindowRect(), QSize(0, 0));
        QCOMPARE(CommonFun::getReceiveFilePath(), QDir::homePath() + "/Documents");
        QCOMPARE(CommonFun::getAddFilePath(), QDir::homePath() + "/Desktop");
        // Reading alone must not create the file, so this check comes after all the getters.
        QVERIFY(!QFile::exists(iniPath()));
    }

    void valuesAreOnDiskInUtf8AtOnce()
    {
        CommonFun::setSavePicPath("/图片");
        CommonFun::setCloseMainWindow(1);
        CommonFun::setWindowRect(800, 600);
        CommonFun::setAutoReplyList({"a", "b"});

        QFile file(iniPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The whole file is compared, so group order, unescaped UTF-8 and the spacing of the list
        // all count. The test itself calls no sync before reading it.
        QCOMPARE(file.readAll(), "[RectNew]\nheight=600\nwidth=800\n\n[basicSetting]\ncloseMainWindow=1\n\n"
                                 "[defaulOpenPath]\nsavePicPath=/图片\n\n[statusSetting]\nAutoReplyList=a, b\n");
        QCOMPARE(CommonFun::getCloseMainWindow(), 1);
        QCOMPARE(CommonFun::getWindowRect(), QSize(800, 600));

        // Text that is no number reads as 0, not as the 1 stored before.
        CommonFun::writeSetting(iniPath(), "/basicSetting/closeMainWindow", "x");
        QCOMPARE(CommonFun::getCloseMainWindow(), 0);
    }

    void overlongFontNamesAreReplaced()
    {
        CommonFun::setChatFontFamily(QString(50, 'f'));
        QCOMPARE(CommonFun::getChatFontFamily(), QString(50, 'f'));
        CommonFun::setChatFontFamily(QString(51, 'f'));
        // Read raw, this shows that the setter itself replaces a name of more than 50 characters.
        // The agent font below is written past its setter, so there the getter has to do it.
        QCOMPARE(CommonFun::readSetting(iniPath(), "/chatFontSetting/fontfamily").toString(), "微软雅黑");
        CommonFun::writeSetting(iniPath(), "/agentChatFontSetting/fontfamily", QString(51, 'f'));
        QCOMPARE(CommonFun::getAgentChatFontFamily(), "微软雅黑");
    }

private:
    static QString iniPath() { return CommonFun::userInfo()->getUserIniPath(); }
};

MURMEL_TEST_MAIN(UserSettingsTest)
#include "UserSettingsTest.moc"
