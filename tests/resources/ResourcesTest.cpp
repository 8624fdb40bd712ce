/*
 * Checks that what the program names can be loaded: pictures, glyphs of the icon font, wordings
 * and emoticons. The three predicates at the top judge one name each, and unshippedIn() applies
 * them to the names found in one source, so the scan of the source folders and the check on the
 * sample follow the same rules. initTestCase() installs the catalogue first, because the later
 * lookups of wordings go through it. Resource paths are relative, so the tests need a working
 * folder that holds them.
 */
#include "common/CommonFun.h"
#include "common/Constants.h"
#include "emotion/CEmoticonManager.h"
#include "resources/Mentions.h"
#include "support/Files.h"
#include "support/TestHost.h"
#include "support/TestMain.h"

#include <QImageReader>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>
#include <QSettings>
#include <QTranslator>

#include <algorithm>

namespace {

/// Compared with what the host and the URL table hold, so they have to stay as they are.
const QStringList untranslatedKeys{"ThemeGreen", "ThemeGrey", "000000"};

bool isPicture(const QString& path)
{
    // QImage decodes the file, so one that exists but cannot be read as a picture counts as
    // missing too.
    return !QImage(path).isNull();
}

bool isGlyph(const QString& code)
{
    const QRawFont font(QStringLiteral("Resources/BaseConfig/korvelimiconfont.ttf"), 16);
    // The code is hexadecimal: "E6F2" becomes the character U+E6F2. Glyph 0 stands for a character
    // that the font lacks, and value(0) also gives 0 for an empty list.
    const quint32 glyph = font.glyphIndexesForString(QChar(code.toInt(nullptr, 16))).value(0);
    return glyph != 0 && !font.pathForGlyph(glyph).isEmpty();
}

bool isWorded(const QString& contextAndKey)
{
    const QString context = contextAndKey.section('/', 0, 0);
    const QString key = contextAndKey.section('/', 1);
    // translate() hands back the key when the catalogue has no entry, so "Form/sure" is missing if
    // context "Form" turns "sure" into "sure". Keys that must stay unchanged would look the same,
    // hence the list of exceptions.
    return untranslatedKeys.contains(key) || QCoreApplication::translate(qPrintable(context), qPrintable(key)) != key;
}

QStringList unshippedIn(const SourceFile& source)
{
    QStringList missing;
    // Each call copies the names that fail its predicate. Pictures come first, then glyphs, then
    // wordings, and the sample's expected list depends on that order.
    std::ranges::remove_copy_if(picturesIn(source), std::back_inserter(missing), isPicture);
    std::ranges::remove_copy_if(glyphsIn(source), std::back_inserter(missing), isGlyph);
    std::ranges::remove_copy_if(keysIn(source), std::back_inserter(missing), isWorded);
    return missing;
}

} // namespace

class ResourcesTest : public QObject
{
    Q_OBJECT

    QTranslator m_catalogue;

private slots:
    void initTestCase()
    {
        QVERIFY(m_catalogue.load("translations/murmel_zh_CN.qm"));
        QCoreApplication::installTranslator(&m_catalogue);
        TestHost::instance();
    }

    void everythingTheSourcesNameIsShipped()
    {
        const QDir root(MURMEL_SOURCE_DIR);
        QStringList problems;
        for (const char* folder : {"src", "standin/host", "resources"}) {
            for (const SourceFile& source : readSources(root.filePath(folder))) {
                for (const QString& name : unshippedIn(source))
                    problems << root.relativeFilePath(source.path) + ": " + name;
            }
        }
        // With a wrong source folder there would be no names to judge and so no problems; this
        // keeps the test from passing on nothing.
        QVERIFY(!readSources(root.filePath("src")).isEmpty());
        for (const QString& problem : problems)
            qWarning().noquote() << "Not shipped:" << problem;
        QCOMPARE(problems.size(), 0);
    }

    void everySpellingOfAMissingResourceIsNoticed()
    {
        const SourceFile source{"Form.cpp", readFile(MURMEL_SOURCE_DIR "/tests/resources/unshipped-sample.txt")};
        QCOMPARE(unshippedIn(source),
                 QStringList({"Resources/images//no.png", "index/images/no.gif", "index/images/no.png", "E6F2", "e6f3",
                              "f004", "E6F1", "QObject/no", "QObject/none", "Form/sure", "Form/cancel"}));
    }

    void picturesWithComposedNamesAreShipped()
    {
        // imageFormat() looks at the file's content, so a PNG named 1.jpg would fail, as would a
        // gap in the numbers 1 to 20.
        for (int avatar = 1; avatar <= 20; ++avatar)
            QCOMPARE(QImageReader::imageFormat(QString("Resources/SystemAvatar/%1.jpg").arg(avatar)), "jpeg");
        for (const QString skin : {"Green", "Grey"}) {
            QVERIFY(isPicture("Resources/NewThemes/Color" + skin + "/bg_preview.png"));
            QVERIFY(isPicture("Resources/NewThemes/Theme" + skin + "/nail_on.png"));
        }
        for (const QString type : {"exe", "unknown"})
            QVERIFY(isPicture("Resources/Html/messageTemplate/images/" + type + ".png"));
    }

    void loadingPicturesMove()
    {
        for (const char* path : {"Resources/images/SearchFriend/kvim_Loading.gif", "index/images/loading.gif"}) {
            QImageReader animation(path);
            QVERIFY(animation.read() != animation.read());
            // -1 is Qt's count for an animation that repeats for ever.
            QCOMPARE(animation.loopCount(), -1);
        }
    }

    void iconFontHasTheFamilyThatPagesAskFor() { QCOMPARE(CommonFun::iconFont().family(), "korvelimiconfont"); }

    void wordingSuitsTheCodeThatInterpretsIt()
    {
        for (const QString& key : untranslatedKeys) {
            // QObject:: is spelt out because a plain tr() here would look in this class's own
            // context.
            QCOMPARE(QObject::tr(qPrintable(key)), key);
            QCOMPARE(QCoreApplication::translate("CUrlInfo", qPrintable(key)), key);
        }
        const EmoticonGroupNames& groups = emoticonGroupNames();
        // A set drops duplicates, so a size of 5 means that no two groups share a name.
        QCOMPARE(QSet({groups.defaultSet, groups.classic, groups.selfDefine, groups.largeSet, groups.extraSet}).size(),
                 5);
        QVERIFY(QObject::tr("addnewreply") != QObject::tr("notaddnewreply"));
        // The form of a file dialog's filter: a label, a space, then patterns in brackets, such as
        // "Pictures (*.png *.jpg)".
        QVERIFY(QObject::tr("picfiles").contains(QRegularExpression("^.+ \\((\\*\\.\\w+ ?)+\\)$")));
        QVERIFY(QObject::tr("editnumberrest").contains("%1"));
        QCOMPARE(QObject::tr("me").size(), 1);
        QCOMPARE(QObject::tr("recommend"), "推荐");
    }

    void emoticonsAreCompleteAndUnambiguous_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("simplified") << "zh_CN";
        QTest::newRow("traditional") << "zh_TW";
    }

    void emoticonsAreCompleteAndUnambiguous()
    {
        QFETCH(QString, language);
        // The temporary QSettings writes the file when it is destroyed at the end of this
        // statement, so the language is in place before the groups are loaded.
        QSettings(CommonFun::clientInfoIniPath(), QSettings::IniFormat).setValue("languageSetting/language", language);

        CEmoticonManager* manager = CEmoticonManager::instance();
        const EmoticonGroupNames& groups = emoticonGroupNames();
        QStringList shortcuts;
        for (const QString& group : {groups.defaultSet, groups.classic, groups.largeSet, groups.extraSet}) {
            manager->loadEmoticonByGroup(group);
            QVERIFY(manager->emoticonIndexPath(group).endsWith(language + ".xml"));
            QVERIFY(!manager->getEmoticonByGroup(group).isEmpty());
            for (const EmoData& emoticon : manager->getEmoticonByGroup(group)) {
                QVERIFY2(isPicture(emoticon.imagePath) && isPicture(emoticon.showImagePath),
                         qPrintable(emoticon.shortcut));
                QVERIFY(emoticon.shortcut.contains("/:")
                        && !emoticon.shortcut.contains(QRegularExpression("[<>&'\"]")));
                shortcuts << emoticon.shortcut;
            }
        }

        shortcuts.sort();
        // Sorting puts a shortcut directly before those that begin with it, so comparing
        // neighbours is enough: "/:a", "/:ab", "/:b" fails at "/:ab". Equal shortcuts fail as
        // well, also across groups.
        for (int index = 1; index < shortcuts.size(); ++index)
            QVERIFY2(!shortcuts[index].startsWith(shortcuts[index - 1]), qPrintable(shortcuts[index]));
    }
};

MURMEL_TEST_MAIN(ResourcesTest)

#include "ResourcesTest.moc"
