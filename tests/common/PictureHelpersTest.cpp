/*
 * Feeds the picture helpers small files written under the home folder and judges the results by
 * size, by pixels and by the files left on disk. savePicture makes a red picture with a blue mark,
 * areaOf finds where a colour ended up, and inDataFolder names the places where cached icons are
 * expected. Within a test the order of calls matters, because later checks rely on files left by
 * earlier ones.
 */
#include "common/CommonFun.h"
#include "common/HeadImage.h"
#include "common/ImageType.h"
#include "support/Files.h"
#include "support/TestHost.h"
#include "support/TestMain.h"

#include <QFontInfo>
#include <QPainter>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>

namespace {

const QString defaultHead = "Resources/images/FriendDetail/defaultHead.png";

/// A red picture with a blue area.
QString savePicture(QSize size, QRect blueArea = {})
{
    // The counter gives each call its own file, picture1.png, picture2.png and so on, so no
    // picture overwrites one that a test still uses.
    static int count = 0;
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The temporary painter ends with this statement, before the image is saved. The default empty
    // rectangle paints nothing and leaves the picture all red.
    QPainter(&image).fillRect(blueArea, Qt::blue);
    const QString path = QDir::home().filePath(QString("picture%1.png").arg(++count));
    image.save(path);
    return path;
}

// Returns the bounding rectangle of the pixels that match exactly, alpha included, so blended edge
// pixels do not count. With no match the rectangle stays null.
QRect areaOf(const QColor& color, const QPixmap& picture)
{
    const QImage image = picture.toImage();
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).rgba() == color.rgba())
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

QString inDataFolder(const QString& name)
{
    return QStandardPaths::writableLocation(QStandardPaths::DataLocation) + '/' + name;
}

} // namespace

class PictureHelpersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestHost::instance(); }

    void typesAreToldByContent()
    {
        QCOMPARE(imageTypeOf("BMxx"), 1);
        QCOMPARE(imageTypeOf("\xFF\xD8\xFF\xE0"), 2);
        QCOMPARE(imageTypeOf("GIF89a"), 3);
        QCOMPARE(imageTypeOf("\x89PNG"), 4);
        QCOMPARE(imageTypeOf("BMx"), 0);

        QCOMPARE(CommonFun::imageFormatOf(savePicture({1, 1})), "png");
        QCOMPARE(CommonFun::imageFormatOf(writeFile(QDir::home().filePath("broken.dat"), "GIF8")), "gif");
        QCOMPARE(CommonFun::imageSaveFilter("a.JPEG"), "JPEG (*.jpg *.jpeg);;PNG (*.png);;BMP (*.bmp)");
        QCOMPARE(CommonFun::imageSaveFilter("gif"), "GIF (*.gif);;PNG (*.png);;JPEG (*.jpg *.jpeg);;BMP (*.bmp)");
        QCOMPARE(CommonFun::imageSaveFilter("tiff"), "");
    }

    void aWrongSuffixIsRepaired()
    {
        // The dot in the folder's name matters for the file "bare": cutting at the last dot of the
        // whole path would hit the folder's name instead of appending .gif.
        const QDir folder(QDir::home().filePath("re.pair"));
        const auto fix = [&](const QString& name, const QByteArray& content) {
            return folder.relativeFilePath(
                CommonFun::fixImageSuffix(writeFile(folder.filePath(name), content), "none"));
        };
        QCOMPARE(fix("a.b.png", "GIF8a"), "a.b.gif");
        QCOMPARE(fix("bare", "GIF8b"), "bare.gif");
        // Just the repaired names are left, so the files were renamed and not copied.
        QCOMPARE(folder.entryList(QDir::Files), QStringList({"a.b.gif", "bare.gif"}));
        QCOMPARE(fix("unknown.png", "text"), "unknown.png");
        QCOMPARE(fix("empty.png", ""), "none");

        // a.b.gif already exists here. The same content leads to the existing file, while other
        // content keeps its own name rather than overwrite it.
        QCOMPARE(fix("a.b.jpg", "GIF8a"), "a.b.gif");
        QCOMPARE(fix("a.b.bmp", "GIF8 another picture"), "a.b.bmp");
        QCOMPARE(readFile(folder.filePath("a.b.gif")), "GIF8a");

        // Common file systems limit a name to 255 characters or bytes, so .gif cannot be added and
        // the file has to stay as it was.
        const QString longestName(255, 'n');
        QCOMPARE(fix(longestName, "GIF8c"), longestName);
        QCOMPARE(readFile(folder.filePath(longestName)), "GIF8c");

        QString path = writeFile(folder.filePath("c.png"), "BMxx");
        QVERIFY(CommonFun::fixImageSuffixInPlace(path));
        QCOMPARE(path, folder.filePath("c.bmp"));
        QVERIFY(!CommonFun::fixImageSuffixInPlace(path));
    }

    void masksClearTheCorners()
    {
        const QString wide = savePicture({300, 150});
        const QImage round = CommonFun::roundPixmap(wide, 60).toImage();
        const QImage topic = CommonFun::topicMaskedPixmap(wide, 60).toImage();
        QCOMPARE(round.size(), QSize(60, 60));
        QCOMPARE(topic.size(), QSize(60, 30));
        // In a circle of radius 30 around (30, 30), pixel (6, 6) is about 33 from the centre and
        // so outside, while (30, 2) is about 28 away and inside.
        QCOMPARE(round.pixelColor(6, 6).alpha(), 0);
        QCOMPARE(topic.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(round.pixelColor(30, 2), Qt::red);
        QCOMPARE(topic.pixelColor(30, 2), Qt::red);
        QVERIFY(CommonFun::roundPixmap("missing", 60).isNull() && CommonFun::topicMaskedPixmap("missing", 60).isNull());
    }

    void croppingKeepsTheCentre()
    {
        const QString path = savePicture({400, 200}, {180, 80, 40, 40});
        const auto crop = [&](QSize target) {
            const QPixmap cropped = CommonFun::centreCropPixmap(path, target);
            return std::pair(cropped.size(), areaOf(Qt::blue, cropped));
        };
        // The picture is halved to 200x100, then 50 columns go from each side: blue moves from x =
        // 90 to 40.
        QCOMPARE(crop({100, 100}), std::pair(QSize(100, 100), QRect(40, 40, 20, 20)));
        QCOMPARE(crop({200, 50}), std::pair(QSize(200, 50), QRect(90, 15, 20, 20)));
        // Filling 300 rows would mean enlarging, which is not done: the height stays 200, and 150
        // columns go from each side, so 180 becomes 30.
        QCOMPARE(crop({100, 300}), std::pair(QSize(100, 200), QRect(30, 80, 40, 40)));
        QCOMPARE(crop({500, 100}), std::pair(QSize(400, 100), QRect(180, 30, 40, 40)));
        QVERIFY(CommonFun::centreCropPixmap(path, {100, 0}).isNull());
    }

    void aFrameStretchesOnlyItsMiddle()
    {
        // The blue middle takes up all the growth: going from 24 to 100 columns adds 76 to its 9,
        // and from 30 to 60 rows adds 30. The borders keep 10 pixels left and top, 5 right and 11
        // at the bottom.
        const QPixmap frame = CommonFun::ninePatchPixmap({100, 60}, QPixmap(savePicture({24, 30}, {10, 10, 9, 9})));
        QCOMPARE(areaOf(Qt::red, frame), QRect(0, 0, 100, 60));
        QCOMPARE(areaOf(Qt::blue, frame), QRect(10, 10, 85, 39));
    }

    void glyphsAreDrawnInTheIconFont()
    {
        QCOMPARE(QFontInfo(CommonFun::iconFont()).family(), "korvelimiconfont");
        QCOMPARE(CommonFun::iconFont().pixelSize(), 12);
        const QRect glyph =
            areaOf(Qt::blue, CommonFun::iconFontPixmap(CommonFun::stateGlyph(1, 0), Qt::blue, {100, 80}, 20));
        QVERIFY(glyph.contains(50, 40) && QRect(30, 20, 40, 40).contains(glyph));

        QFont hostFont("The host's", 33);
        TestHost::instance().context().setIconFont(&hostFont);
        const QFont font = CommonFun::iconFont();
        // Reset before comparing, since a failing QCOMPARE returns at once and would leave this
        // font set for later tests.
        TestHost::instance().context().setIconFont(nullptr);
        QCOMPARE(font, hostFont);
    }

    void everyStateHasItsGlyph()
    {
        QString glyphs;
        for (const int state : {0, 1, 2, 3, 4, 5})
            glyphs += CommonFun::stateGlyph(state, 0);
        for (const int kind : {1, 2, 3})
            glyphs += CommonFun::stateGlyph(0, kind) + CommonFun::stateGlyph(4, kind);
        QCOMPARE(glyphs, "\uE628\uE625\uE627\uE627\uE626\uE625\uE698\uE6A1\uE699\uE69E\uF624\uE62D");
    }

    void aWidgetFontIsScaled()
    {
        QWidget widget;
        widget.setFont(QFont({}, 10));
        CommonFun::scaleWidgetFont(&widget);
        QCOMPARE(widget.font().pointSize(), 15);
    }

    void typeIconsAreCached()
    {
        const QString shipped = QCoreApplication::applicationDirPath() + "/Resources/Html/messageTemplate/images/";
        QCOMPARE(CommonFun::fileTypeIconPath("a.exe", 32), shipped + "exe.png");
        QCOMPARE(CommonFun::fileTypeIconPath("a.nosuchtype", 32), shipped + "unknown.png");
        QVERIFY(!CommonFun::fileTypeIcon("a.nosuchtype").isNull());
        QCOMPARE(CommonFun::fileTypeIconPath("a.txt", 48), inDataFolder("icon/txt_x48.png"));
        QCOMPARE(QImage(inDataFolder("icon/txt_x48.png")).size(), QSize(48, 48));
        QCOMPARE(CommonFun::fileTypeIcon("a.txt").size(), QSize(32, 32));

        // QFile::copy creates no folder, so it needs the icon folder left by the calls above. The
        // odd size of 5x5 proves that the file found there is used.
        QVERIFY(QFile::copy(savePicture({5, 5}), inDataFolder("icon/pdf.png")));
        QCOMPARE(CommonFun::fileTypeIcon("b.pdf").size(), QSize(5, 5));

        QCOMPARE(CommonFun::systemFileIcon(QDir::homePath(), true).size(), QSize(48, 48));
        QVERIFY(CommonFun::systemFileIcon("missing.txt", true).isNull());
    }

    void cloudIconsTouchNoFileOfTheGivenName()
    {
        const QString bystander = writeFile(inDataFolder("keep.txt"), "kept");
        QCOMPARE(CommonFun::cloudFileIcon("../keep.txt", false, false).size(), QSize(16, 16));
        QCOMPARE(CommonFun::cloudFileIcon("../escape", true, false).size(), QSize(48, 48));
        CommonFun::cloudFileIcon("plain", false, false);
        CommonFun::cloudFileIcon("a.zip", true, true);
        QCOMPARE(readFile(bystander), "kept");
        // The name's suffix picks the icon, the second argument adds the B, and for a folder the
        // suffix is ignored: a.zip became folderB.png.
        QCOMPARE(QDir(inDataFolder("CloudIcon")).entryList(QDir::Files),
                 QStringList({"folderB.png", "txt.png", "unknown.png", "unknownB.png"}));
    }

    void theWatermarkIsDrawnOnce()
    {
        QString path;
        QVERIFY(CommonFun::watermarkImage("10001", "林晓", path));
        QCOMPARE(path, CommonFun::userInfo()->getUserDataPath() + "/waterMark/10001_#e8e9eb.png");
        const QPixmap tile(path);
        QCOMPARE(tile.height(), QGuiApplication::primaryScreen()->availableSize().height());
        QVERIFY(areaOf(QColor("#e8e9eb"), tile).height() > tile.height() / 2);

        // The text is no picture, yet it survives the second call: an existing file is taken as it
        // is.
        writeFile(path, "drawn before");
        QVERIFY(CommonFun::watermarkImage("10001", "林晓", path));
        QCOMPARE(readFile(path), "drawn before");
    }

    void aHeadImageReplacesTheOldOnlyOnceSaved()
    {
        const QString folder = CommonFun::userInfo()->getHeadImageDir();
        const QString old = writeFile(folder + "7.jpg", "old");
        const QPixmap picture(savePicture({40, 20}));

        // Each of these calls fails for one reason, an unknown format, an id with a path in it or
        // an empty size, and must leave the old picture alone.
        QCOMPARE(CommonFun::saveHeadImage("7@x", picture, {8, 8}, "nosuchformat"), "");
        QCOMPARE(CommonFun::saveHeadImage("../7@x", picture, {8, 8}, "png"), "");
        QCOMPARE(CommonFun::saveHeadImage("7@x", picture, {}, "jpg"), "");
        QCOMPARE(readFile(old), "old");

        QCOMPARE(CommonFun::saveHeadImage("7@x", picture, {8, 8}, "png"), folder + "7.png");
        QCOMPARE(QImage(folder + "7.png").size(), QSize(8, 8));
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"7.png"});
    }

    void headImagesAreFound()
    {
        const QString folder = CommonFun::userInfo()->getUserDataPath() + "/designHeadImage/";
        QCOMPARE(headImagePath("7", 0, "u"), "Resources/SystemAvatar/7.jpg");
        QCOMPARE(headImagePath("25.png", 0, "u"), folder + "25.png");
        QCOMPARE(headImagePath("7", 1, "u"), folder + "hf7.jpg");
        QCOMPARE(headImagePath("7", 2, "u"), folder + "hs7.jpg");
        QCOMPARE(headImagePath("7", 3, "u"), "");
        QCOMPARE(headImagePath("7", 0, ""), defaultHead);
        QCOMPARE(headImagePath("7./../../x", 0, "u"), defaultHead);

        // A GIF header without a picture behind it gives an empty path, while data of no known
        // type gives the default head.
        QCOMPARE(headImageForData("GIF8", "u"), "");
        QCOMPARE(headImageForData("text", "u"), defaultHead);
    }
};

MURMEL_TEST_MAIN(PictureHelpersTest)
#include "PictureHelpersTest.moc"
