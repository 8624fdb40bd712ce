/*
 * Checks how emoticon sets are read from XML indexes and how shortcuts, pictures and explanations
 * are turned into one another. One set-up writes small indexes and pictures into a temporary
 * folder, makes it the current directory and then creates the manager, which is a singleton shared
 * by the tests. The expected values therefore all follow from the entries written there. The user
 * group test later adds files below the user's data folder and reloads a group from them.
 */
#include "emotion/CEmoticonManager.h"

#include "data/ContactData.h"
#include "support/Files.h"
#include "support/TestHost.h"
#include "support/TestMain.h"

#include <QSettings>
#include <QStandardPaths>

namespace {

QByteArray entry(const QByteArray& shortcut, const QByteArray& image, const QByteArray& explain = {})
{
    // The parts are joined without XML escaping, so callers must pass text that is valid inside an
    // element.
    return "<e><image>" + image + "</image><shortcut>" + shortcut + "</shortcut><explain>" + explain + "</explain></e>";
}

QString userFolder()
{
    // The last folder is the user id that initTestCase reports as the user's own, so both must
    // change together.
    return QStandardPaths::writableLocation(QStandardPaths::DataLocation) + "/designEmotion/4711";
}

} // namespace

class EmoticonManagerTest : public QObject
{
    Q_OBJECT

    QString builtIn(const QString& file) const { return m_folder.filePath("Resources/Emotion/" + file); }
    QString url(const QString& file) const { return "file:///" + builtIn(file); }
    QString tag(const QString& file) const
    {
        return "<img src = \"" + url(file) + "\" onload=\"javascript:resizeImg(this);\"/>";
    }

    QTemporaryDir m_folder;
    CEmoticonManager* m_manager = nullptr;

private slots:
    void initTestCase()
    {
        // Two of these entries must not reach the group: the one without a shortcut, and /:gone,
        // whose picture is never written. In the last entry the element has another name and two
        // images, of which the later one, b.png, counts.
        writeFile(builtIn("Emotcion_zh_CN.xml"),
                  "<set><!-- faces -->" + entry("/:a", "a.png", "微笑") + entry("/:ab", "ab.png") + entry("", "a.png")
                      + entry("(bare)", "bare.png", "bare") + entry("/:gone", "gone.png") + entry("/:shared", "a.png")
                      + "<any><image>x</image><image>b.png</image><showimage>B.png</showimage><other/>"
                        "<shortcut>/:b</shortcut></any></set>");
        // The shortcut /:shared is defined in two sets. c.png is never written, so this group ends
        // up empty, yet the lookup by shortcut yields its path.
        writeFile(builtIn("classic/ClassicEmotcion_zh_CN.xml"), "<set>" + entry("/:shared", "c.png") + "</set>");
        // The closing tag is left out, so the index fails to parse and /:broken must stay unknown.
        writeFile(builtIn("kvlarge/LargeEmotcion_zh_CN.xml"), "<set>" + entry("/:broken", "d.png"));
        for (const char* picture : {"a.png", "ab.png", "b.png", "bare.png"})
            writeFile(builtIn(picture), "picture");
        // The manager finds Resources/Emotion relative to the current directory, so this has to
        // come before its first use.
        QDir::setCurrent(m_folder.path());

        ContactData self;
        self.setUserId("4711");
        // The answer carries the address of a local variable. It is replaced by an empty handler
        // below, before self goes out of scope.
        TestHost::instance().answer(HostRequest::GetSelfInfo, addressOf(&self));
        m_manager = CEmoticonManager::instance();
        TestHost::instance().handle(HostRequest::GetSelfInfo, {});
    }

    void groupHoldsTheEntriesThatHaveShortcutAndPicture()
    {
        QStringList shortcuts;
        for (const EmoData& emoticon : m_manager->getEmoticonByGroup("default"))
            shortcuts << emoticon.shortcut;
        QCOMPARE(shortcuts, QStringList({"/:a", "/:ab", "(bare)", "/:shared", "/:b"}));
        QCOMPARE(m_manager->getEmoDataByIndex("default", 0), (EmoData{"微笑", "/:a", builtIn("a.png"), {}}));
        QCOMPARE(m_manager->getEmoDataByIndex("default", 4), (EmoData{{}, "/:b", builtIn("b.png"), builtIn("B.png")}));
        // The group has indexes 0 to 4, so 5 gives an empty entry and writes the overflow line
        // that the log check below looks for.
        QCOMPARE(m_manager->getEmoDataByIndex("default", 5), EmoData());
        // a.png belongs to /:a at index 0 and to /:shared at index 3, and the later index is
        // returned.
        QCOMPARE(m_manager->indexOfImageInGroup("default", builtIn("a.png")), 3);
        QCOMPARE(m_manager->indexOfImageInGroup("default", builtIn("gone.png")), -1);

        const QString log = TestHost::instance().logText();
        QVERIFY(log.contains("表情为空! strGroup=classic"));
        QVERIFY(log.contains("loadFail! strGroup=largeSet"));
        QVERIFY(log.contains("loadFail! strGroup=extraSet"));
        QVERIFY(log.contains("nIndex is overflow."));
    }

    void looksUpBothWays()
    {
        QCOMPARE(m_manager->imagePathByShortcut("/:shared"), builtIn("classic/c.png"));
        QCOMPARE(m_manager->imagePathByShortcut("/:broken"), QString());
        // The way back needs the full path as the manager built it; the bare file name finds
        // nothing.
        QCOMPARE(m_manager->shortcutByImagePath(builtIn("a.png")), "/:a");
        QCOMPARE(m_manager->shortcutByImagePath("a.png"), QString());
    }

    void storedTextBecomesHtml_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("html");
        QTest::newRow("in order") << "x/:b<y>/:a/:b z"
                                  << "x" + tag("b.png") + "<y>" + tag("a.png") + tag("b.png") + " z";
        // /:a is replaced before the longer /:ab gets a chance, so the b is left over as text.
        QTest::newRow("shorter first") << "/:ab" << tag("a.png") + "b";
        QTest::newRow("unknown") << "/:A /:"
                                 << "/:A /:";
        // The first (bare) has a "/:" behind it and is replaced. After /:b no such mark follows,
        // so the last (bare) stays as typed.
        QTest::newRow("only while a mark follows") << "(bare)/:b(bare)" << tag("bare.png") + tag("b.png") + "(bare)";
        QTest::newRow("missing picture") << "/:gone" << tag("gone.png");
        // Inside a src attribute a whole tag would break the markup, so just the address and the
        // onload handler are put in.
        QTest::newRow("source of a tag") << "<img src=\"/:b\" />"
                                         << "<img src=\"" + url("b.png")
                                                + "\" onload=\"javascript:resizeImg(this);\" />";
    }

    void storedTextBecomesHtml()
    {
        QFETCH(QString, text);
        QTEST(m_manager->replaceShortcuts(text), "html");
    }

    void editorPicturesBecomeShortcutsAfterATypedOneToo()
    {
        // Images whose source is a shortcut shrink to that shortcut. The typed /:b and the image
        // p.png, which is no shortcut, stay as they are.
        QCOMPARE(m_manager->imagesToShortcuts("/:b x<img src=\"/:ab\"/><img src=\"p.png\" /><img src=\"/:a\" />y"),
                 "/:b x/:ab<img src=\"p.png\" />/:ay");
    }

    void shortcutsBecomeExplanations()
    {
        QCOMPARE(m_manager->shortcutsToExplains("x/:a y(bare)z"), "x[微笑] y[bare]z");
    }

    void userGroupsLoadOnDemandAndAddNoShortcuts()
    {
        {
            // The inner block matters: QSettings writes its values out at the latest when it is
            // destroyed, and the manager must find them on disk.
            QSettings settings(userFolder() + "/UserAddGroup.ini", QSettings::IniFormat);
            settings.setIniCodec("UTF-8");
            settings.setValue("GroupList/groupList", QStringList{"", "猫咪"});
            settings.setValue("GroupFolder/猫咪", "cats");
        }
        writeFile(userFolder() + "/cats/UserDefine.xml", "<set>" + entry("/:own", "own.png") + "</set>");
        const QString picture = writeFile(userFolder() + "/cats/own.png", "picture");

        QCOMPARE(m_manager->emoticonIndexPath("selfDefine"), userFolder() + "/UserDefine.xml");
        QCOMPARE(m_manager->userGroups(), QStringList{"猫咪"});
        // The order of these three checks is the point: the first finds the group not loaded,
        // asking for the index loads it, and then the same question is answered with yes.
        QVERIFY(!m_manager->isImageInGroup("猫咪", picture));
        QCOMPARE(m_manager->indexOfImageInGroup("猫咪", picture), 0);
        QVERIFY(m_manager->isImageInGroup("猫咪", picture));
        QCOMPARE(m_manager->imagePathByShortcut("/:own"), QString());

        // The index is overwritten with an empty set, and loading again must drop the old entry
        // instead of adding to it.
        CEmoticonManager::createIndexFile(m_manager->emoticonIndexPath("猫咪"), "set");
        m_manager->loadEmoticonByGroup("猫咪");
        QVERIFY(m_manager->getEmoticonByGroup("猫咪").isEmpty());
    }

    void fileFunctions()
    {
        const QString index = m_folder.filePath("new/folder/index.xml");
        CEmoticonManager::createIndexFile(index, "表情");
        QCOMPARE(readFile(index), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<表情/>\n");
        QVERIFY(CEmoticonManager::isExistingFile(index));
        QVERIFY(!CEmoticonManager::isExistingFile(m_folder.path()));
        QVERIFY(!CEmoticonManager::isExistingFile({}));
        // The digest is expected in upper-case hexadecimal digits.
        QCOMPARE(CEmoticonManager::fileMd5(writeFile(index, "abc")), "900150983CD24FB0D6963F7D28E17F72");
    }
};

MURMEL_TEST_MAIN(EmoticonManagerTest)

#include "EmoticonManagerTest.moc"
