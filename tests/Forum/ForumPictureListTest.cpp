// Which pictures of the forum page the client's viewer is offered: the full pictures that the page marks for it,
// as files of the user's picture cache or the page's own pictures, in page order.
#include "Forum/ForumWebView.h"
#include "ForumSignIn.h"
#include "feed/FeedFiles.h"
#include "support/Files.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

QString cached(const QString& name)
{
    return QFileInfo(FeedFiles::pictureFolder() + name).absoluteFilePath();
}

QString pageImage(const QString& name)
{
    return QFileInfo(CommonFun::userInfo()->getMsgFileAbsolutePath() + "/index/images/" + name).absoluteFilePath();
}

/// A picture of a post as the page marks it for the viewer.
QString marked(const QString& source, QChar quote = '"')
{
    return QString("<img class=\"full-picture\" title=\"%1\" src=%2%3%2>")
        .arg(QObject::tr("doubleclickorginalpic"), quote, source);
}

} // namespace

class ForumPictureListTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(signInWithBuiltPages());
        writeFile(cached("a.jpg"), pngOfSize(4, 4));
        writeFile(cached("b.jpg.256x256_100.jpg"), pngOfSize(4, 4));
        writeFile(QDir::home().filePath("elsewhere.jpg"), pngOfSize(4, 4));
        QVERIFY(QFile::exists(pageImage("failed.png")));
    }

    void theViewerIsOfferedTheMarkedPicturesOfTheCache_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QStringList>("pictures");
        const QString a = QUrl::fromLocalFile(cached("a.jpg")).toString();
        const QString b = QUrl::fromLocalFile(cached("b.jpg.256x256_100.jpg")).toString();

        QTest::newRow("in page order, twice when shown twice")
            << "<html><body><p>" + marked(b) + marked(a) + marked(b) + "</p></body></html>"
            << QStringList{cached("b.jpg.256x256_100.jpg"), cached("a.jpg"), cached("b.jpg.256x256_100.jpg")};
        QTest::newRow("single quotes") << "<body>" + marked(a, '\'') + "</body>" << QStringList{cached("a.jpg")};
        QTest::newRow("unmarked pictures and emoticons stay out")
            << "<body><img src=\"" + a + "\"><img src=\"" + b + "\" alt=\"x\">" + marked(a) + "</body>"
            << QStringList{cached("a.jpg")};
        QTest::newRow("a file that is missing stays out")
            << "<body>" + marked(QUrl::fromLocalFile(cached("gone.jpg")).toString()) + marked(a) + "</body>"
            << QStringList{cached("a.jpg")};
        // The page names a file: only the cache's file of that name is offered, never the one named.
        QTest::newRow("a file elsewhere is looked for in the cache")
            << "<body>" + marked(QUrl::fromLocalFile(QDir::home().filePath("elsewhere.jpg")).toString()) + "</body>"
            << QStringList();
        QTest::newRow("the page's own failure picture")
            << "<body>" + marked("./images/failed.png") + "</body>" << QStringList{pageImage("failed.png")};
        QTest::newRow("outside the body") << "<head>" + marked(a) + "</head><body></body>" << QStringList();
        QTest::newRow("no body") << marked(a) << QStringList();
    }

    void theViewerIsOfferedTheMarkedPicturesOfTheCache()
    {
        QFETCH(QString, html);
        QFETCH(QStringList, pictures);
        QCOMPARE(ForumWebView::getPicListFromHtml(html), pictures);
    }
};

MURMEL_TEST_MAIN(ForumPictureListTest)

#include "ForumPictureListTest.moc"
