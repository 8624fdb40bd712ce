// The pictures of both pages in the loaded plug-in: the client's viewer pages through all of a page's pictures, and
// a picture is saved at its full size where the user last saved one.
#include "JourneyFaults.h"
#include "JourneyPage.h"
#include "JourneyWidgets.h"
#include "PluginJourney.h"
#include "data/CUserInfo.h"
#include "host/HostProtocol.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTimer>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

namespace {

constexpr int patience = 30'000;
constexpr int thumbnailSide = 256;

/// The posts of the list in front, and the picture tiles in a post that show their picture.
const std::pair<QString, QString> momentsTile{".feed-main:not(.is-hidden) .post", ".box.is-loaded"};
const std::pair<QString, QString> forumTile{".feed-view:not(.is-hidden) .post", ".pictures .box:not(.is-loading)"};
/// Every tile that shows its picture, that of a post with one picture too.
const QString momentsPictures = ".box.is-loaded, .single.is-loaded";
const QString forumPictures = ".pictures .box:not(.is-loading), .pictures .single:not(.is-loading)";
const QString saveFolderKey = QStringLiteral("/defaulOpenPath/DynamicSavePicPath");

/// What the save dialog offered, and what else was on the screen while it asked.
struct SaveDialogSeen
{
    bool shown = false;
    QString folder;
    QString proposedName;
    bool viewerShown = false;
};

QWidget* shownWindow(const QString& title)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == title)
            return window;
    }
    return nullptr;
}

/// The viewer's place among its pictures, as "2 / 5".
QString viewerPlace()
{
    static const QRegularExpression place(QStringLiteral("^\\d+ / \\d+$"));
    QWidget* const viewer = shownWindow("Picture");
    if (!viewer)
        return {};
    for (const QLabel* label : viewer->findChildren<QLabel*>()) {
        if (place.match(label->text()).hasMatch())
            return label->text();
    }
    return {};
}

void closeViewer()
{
    if (QWidget* const viewer = shownWindow("Picture"))
        viewer->close();
    QTRY_VERIFY(!shownWindow("Picture"));
}

/// Answers the next save dialog with the target, as the user would, noting what it offered, while the answerer
/// lives.
[[nodiscard]] std::unique_ptr<QTimer> answerSaveDialog(SaveDialogSeen* seen, const QString& target)
{
    auto poll = std::make_unique<QTimer>();
    QObject::connect(poll.get(), &QTimer::timeout, poll.get(), [seen, target] {
        QWidget* const dialog = QApplication::activeModalWidget();
        if (auto* const files = qobject_cast<QFileDialog*>(dialog); files && !seen->shown) {
            seen->shown = true;
            seen->folder = files->directory().absolutePath();
            seen->proposedName = files->findChild<QLineEdit*>("fileNameEdit")->text();
            seen->viewerShown = shownWindow("Picture") != nullptr;
            files->findChild<QLineEdit*>("fileNameEdit")->setText(target);
            QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
        } else if (auto* const question = qobject_cast<QMessageBox*>(dialog)) {
            question->button(QMessageBox::Yes)->click();
        }
    });
    poll->start(10);
    return poll;
}

} // namespace

class PictureJourney : public QObject
{
    Q_OBJECT

    std::unique_ptr<JourneyFaults> m_faults;
    std::unique_ptr<PluginJourney> m_journey;
    std::unique_ptr<JourneyPage> m_moments;
    std::unique_ptr<JourneyPage> m_forum;
    CUserInfo m_user;

    /// The paths with which the plug-in last asked the client to view a picture: the picture, then the list.
    std::pair<QString, QStringList> lastViewed()
    {
        std::pair<QString, QStringList> viewed;
        for (const auto& request : m_journey->requests()) {
            if (request.code == int(HostRequest::ViewImage)) {
                const auto [picture, pictures] = readPayload<QString, QStringList>(request.payload);
                viewed = {picture, pictures};
            }
        }
        return viewed;
    }

    QStringList viewRequests()
    {
        QStringList viewed;
        for (const auto& request : m_journey->requests()) {
            if (request.code == int(HostRequest::ViewImage))
                viewed << std::get<0>(readPayload<QString, QStringList>(request.payload));
        }
        return viewed;
    }

    QString pictureFolder() const { return m_user.getUserDataPath() + "/dynamic/"; }

    /// The selector of the tile in the post.
    static QString tileIn(const QWebElement& post, const QWebElement& tile)
    {
        return QString("[id=\"%1\"] [id=\"%2\"]").arg(post.attribute("id"), tile.attribute("id"));
    }

    /// The tiles of the page's first post that shows at least two pictures, by selector, in page order.
    static QStringList tilesOfAPostWithPictures(const JourneyPage& page, const std::pair<QString, QString>& tile)
    {
        for (const QWebElement& post : page.frame()->findAllElements(tile.first)) {
            QStringList tiles;
            for (const QWebElement& each : post.findAll(tile.second))
                tiles << tileIn(post, each);
            if (tiles.size() >= 2)
                return tiles;
        }
        return {};
    }

    /// The file that the page's tile shows, or the full picture when the page has that, as a path.
    static QString shownFile(const JourneyPage& page, const QString& tile)
    {
        const QString url =
            page.frame()
                ->findFirstElement(tile)
                .evaluateJavaScript("typeof pictures === 'undefined' ? this.getAttribute('data-full') || "
                                    "this.getAttribute('data-file') : pictures.bestUrl(this)")
                .toString();
        return QUrl::fromPercentEncoding(url.mid(QString("file:///").size()).toUtf8());
    }

    static QString withoutThumbnailMark(const QString& path) { return path.section(".256x256_100", 0, 0); }

    /// A tile of the list in front that shows its thumbnail, and whose full picture is neither in the page nor on
    /// the disk, by selector; empty when there is none.
    static QString tileWithoutItsFullPicture(const JourneyPage& page)
    {
        for (const QWebElement& post : page.frame()->findAllElements(momentsTile.first)) {
            for (const QWebElement& each : post.findAll(momentsTile.second)) {
                const QString tile = tileIn(post, each);
                const QString shown = shownFile(page, tile);
                if (each.attribute("data-full").isEmpty() && shown.contains(".256x256_100")
                    && !QFile::exists(withoutThumbnailMark(shown)))
                    return tile;
            }
        }
        return {};
    }

    /// Opens the tile's picture in the client's viewer and checks that the viewer can page through the page's
    /// pictures from there.
    void viewerPagesFrom(const JourneyPage& page, const QStringList& tiles, int clicked)
    {
        m_journey->clearRequests();
        QVERIFY(page.click(tiles[clicked]));
        QTRY_VERIFY_WITH_TIMEOUT(!viewerPlace().isEmpty(), patience);
        const auto [picture, pictures] = lastViewed();

        // The clicked picture is in the list, at its full size, and so is every picture of its post, in order.
        QVERIFY2(pictures.contains(picture), qPrintable(picture + " not in " + pictures.join(", ")));
        QVERIFY(!picture.contains(".256x256_100"));
        QCOMPARE(withoutThumbnailMark(picture), withoutThumbnailMark(shownFile(page, tiles[clicked])));
        int previous = -1;
        for (const QString& tile : tiles) {
            const QString file = withoutThumbnailMark(QFileInfo(shownFile(page, tile)).fileName());
            const auto at = std::find_if(pictures.begin(), pictures.end(), [&file](const QString& listed) {
                return withoutThumbnailMark(QFileInfo(listed).fileName()) == file;
            });
            QVERIFY2(at != pictures.end(), qPrintable(file + " not in " + pictures.join(", ")));
            QVERIFY(int(at - pictures.begin()) > previous);
            previous = int(at - pictures.begin());
        }

        const int place = int(pictures.indexOf(picture)) + 1;
        QCOMPARE(viewerPlace(), QString("%1 / %2").arg(place).arg(pictures.size()));
        QTest::keyClick(shownWindow("Picture"), place < pictures.size() ? Qt::Key_Right : Qt::Key_Left);
        const int turned = place < pictures.size() ? place + 1 : place - 1;
        QCOMPARE(viewerPlace(), QString("%1 / %2").arg(turned).arg(pictures.size()));
        closeViewer();
    }

    /// Points at the moments tile, which shows its download icon then, and clicks the icon. False without icon.
    bool clickTheSaveIcon(const QString& tile, int clicks) const
    {
        QWebElement element = m_moments->frame()->findFirstElement(tile);
        element.evaluateJavaScript("this.scrollIntoView(false)");
        QTest::mouseMove(m_moments->view(), element.geometry().center() - m_moments->frame()->scrollPosition());
        const QWebElement icon = element.findFirst(".picture-save");
        if (!QTest::qWaitFor([&icon] { return !icon.geometry().isEmpty(); }))
            return false;
        const QPoint onIcon = icon.geometry().center() - m_moments->frame()->scrollPosition();
        QTest::mouseMove(m_moments->view(), onIcon);
        for (int click = 0; click < clicks; ++click)
            QTest::mouseClick(m_moments->view(), Qt::LeftButton, {}, onIcon);
        return true;
    }

    void rememberSaveFolder(const QString& folder)
    {
        QSettings settings(m_user.getUserIniPath(), QSettings::IniFormat);
        settings.setIniCodec("UTF-8");
        if (folder.isNull())
            settings.remove(saveFolderKey);
        else
            settings.setValue(saveFolderKey, folder);
    }

    QString rememberedSaveFolder() const
    {
        QSettings settings(m_user.getUserIniPath(), QSettings::IniFormat);
        settings.setIniCodec("UTF-8");
        return settings.value(saveFolderKey).toString();
    }

    static QString newFolder(const QString& name)
    {
        const QString folder = QDir::home().filePath(name);
        QDir().mkpath(folder);
        return QFileInfo(folder).canonicalFilePath();
    }

    /// Saves the tile's picture from its menu into the folder and checks what the dialog offered.
    void saveFromTheMenu(const JourneyPage& page, const QString& tile, const QString& offered, const QString& into)
    {
        SaveDialogSeen seen;
        const QString target = into + "/kept-" + QString::number(QDateTime::currentMSecsSinceEpoch()) + ".jpg";
        const auto answerer = answerSaveDialog(&seen, target);
        page.openMenuOn(tile);
        QVERIFY(journeyWidgets::chooseInShownMenu(QObject::tr("saveas")));
        QTRY_VERIFY_WITH_TIMEOUT(seen.shown && QFile::exists(target), patience);
        QCOMPARE(QFileInfo(seen.folder).canonicalFilePath(), offered);
        QVERIFY2(seen.proposedName.startsWith(QObject::tr("zevraPhoto")), qPrintable(seen.proposedName));
        QCOMPARE(QFileInfo(rememberedSaveFolder()).canonicalFilePath(), into);
        const QString full = withoutThumbnailMark(shownFile(page, tile));
        QVERIFY(QFile::exists(full));
        QCOMPARE(QImage(target).size(), QImage(full).size());
        QVERIFY(std::max(QImage(target).width(), QImage(target).height()) > thumbnailSide);
    }

private slots:
    void initTestCase()
    {
        m_faults = std::make_unique<JourneyFaults>();
        m_journey = std::make_unique<PluginJourney>();
        m_user.loadMessageFolder();
        m_user.loadUserSettings(m_journey->host().company().signedInId());
        m_moments = std::make_unique<JourneyPage>(m_journey->window(), "dynamicIndex.html");
        m_forum = std::make_unique<JourneyPage>(m_journey->window(), "forumIndex.html");
        QVERIFY(m_journey->show(StandInHost::Page::Moments));
        QTRY_VERIFY_WITH_TIMEOUT(tilesOfAPostWithPictures(*m_moments, momentsTile).size() >= 2, patience);
        m_faults->watchPages(m_journey->window());
    }

    void cleanup()
    {
        closeViewer();
        m_faults->verifyNone();
    }

    void cleanupTestCase()
    {
        m_moments.reset();
        m_forum.reset();
        m_journey.reset();
    }

    void theMomentsViewerPagesThroughThePicturesOfThePage()
    {
        const QStringList tiles = tilesOfAPostWithPictures(*m_moments, momentsTile);
        viewerPagesFrom(*m_moments, tiles, 1);
        if (QTest::currentTestFailed())
            return;
        // A second visit, now that the full picture is here.
        viewerPagesFrom(*m_moments, tiles, 1);
    }

    void theDownloadIconOnlySavesTheFullPicture()
    {
        const QStringList tiles = tilesOfAPostWithPictures(*m_moments, momentsTile);
        const QString tile = tiles.first();
        QCOMPARE(m_moments->attribute(tile, "data-full"), QString());
        const QString full = withoutThumbnailMark(shownFile(*m_moments, tile));
        const auto saveByTheIcon = [&](const QString& target) {
            m_journey->clearRequests();
            SaveDialogSeen seen;
            const auto answerer = answerSaveDialog(&seen, target);
            QVERIFY(clickTheSaveIcon(tile, 1));

            QTRY_VERIFY_WITH_TIMEOUT(seen.shown && QFile::exists(target), patience);
            QVERIFY(!seen.viewerShown);
            QCOMPARE(QImage(target).size(), QImage(full).size());
            QVERIFY(std::max(QImage(target).width(), QImage(target).height()) > thumbnailSide);
        };

        // Only the thumbnail is here: the full picture is fetched first, and the page learns of it.
        QFile::remove(full);
        saveByTheIcon(QDir::home().filePath("from-the-icon.jpg"));
        QTRY_VERIFY_WITH_TIMEOUT(!m_moments->attribute(tile, "data-full").isEmpty(), patience);
        QCOMPARE(viewRequests(), QStringList());

        // With the full picture at hand the picture's own click would open the viewer at once.
        saveByTheIcon(QDir::home().filePath("from-the-icon-again.jpg"));
        QTest::qWait(100);
        QCOMPARE(viewRequests(), QStringList());
        QVERIFY(!shownWindow("Picture"));
    }

    void saveAsInTheMomentsOffersTheLastFolderAndSavesTheFullPicture()
    {
        const QStringList tiles = tilesOfAPostWithPictures(*m_moments, momentsTile);
        const QString first = newFolder("Pictures");
        const QString second = newFolder("Elsewhere");
        rememberSaveFolder(first);
        saveFromTheMenu(*m_moments, tiles.first(), first, second);
        if (QTest::currentTestFailed())
            return;
        saveFromTheMenu(*m_moments, tiles.first(), second, first);
        if (QTest::currentTestFailed())
            return;

        // Without a remembered folder the desktop is offered; where the desktop is missing, the home folder, never
        // the application's.
        rememberSaveFolder(QString());
        const QString home = QFileInfo(QDir::homePath()).canonicalFilePath();
        saveFromTheMenu(*m_moments, tiles.first(), home, second);
        rememberSaveFolder(QString());
        const QString desktop = newFolder("Desktop");
        saveFromTheMenu(*m_moments, tiles.first(), desktop, second);
    }

    void aFullPictureThatArrivesWhileThePageLooksForItOpensInTheViewer()
    {
        // Both pages keep their pictures in one folder, and the forum fetches full pictures by itself: one may come
        // after the page found it missing and before the page asks for it.
        // The thumbnails come one after another, and the first ones have been opened already.
        QString tile;
        QTRY_VERIFY_WITH_TIMEOUT(!(tile = tileWithoutItsFullPicture(*m_moments)).isEmpty(), patience);
        const QString full = withoutThumbnailMark(shownFile(*m_moments, tile));
        QVERIFY(!QFile::exists(full));
        const QByteArray content = m_journey->services().files.content(QFileInfo(full).completeBaseName());
        QVERIFY(!content.isEmpty());
        // The file comes as the page's look for it fails, before the page hears that it failed.
        const QObject arrival;
        QObject::connect(m_moments->view()->page()->networkAccessManager(), &QNetworkAccessManager::finished, &arrival,
                         [&full, &content](QNetworkReply* reply) {
                             QFile file(full);
                             if (QDir::cleanPath(reply->url().toLocalFile()) == full
                                 && reply->error() != QNetworkReply::NoError && !file.exists()
                                 && file.open(QIODevice::WriteOnly))
                                 file.write(content);
                         });

        m_journey->clearRequests();
        QVERIFY(m_moments->click(tile));
        QTRY_VERIFY_WITH_TIMEOUT(!viewerPlace().isEmpty(), patience);
        QCOMPARE(lastViewed().first, QFileInfo(full).absoluteFilePath());
    }

    void theForumViewerPagesThroughThePicturesOfThePage()
    {
        QVERIFY(m_journey->show(StandInHost::Page::Forum));
        QTRY_VERIFY_WITH_TIMEOUT(tilesOfAPostWithPictures(*m_forum, forumTile).size() >= 2, patience);
        const QStringList tiles = tilesOfAPostWithPictures(*m_forum, forumTile);
        // The page looks for the full pictures after their thumbnails, and until then offers those.
        for (const QString& tile : tiles)
            QTRY_VERIFY_WITH_TIMEOUT(!shownFile(*m_forum, tile).contains(".256x256_100"), patience);
        viewerPagesFrom(*m_forum, tiles, 1);
        viewerPagesFrom(*m_forum, tiles, 0);
    }

    void theForumsPictureMenuViewsAndSavesWhereTheUserLastSaved()
    {
        const QStringList tiles = tilesOfAPostWithPictures(*m_forum, forumTile);
        QVERIFY(!tiles.isEmpty());
        // Until the full picture is here, the menu offers the thumbnail.
        for (const QString& tile : tiles)
            QTRY_VERIFY_WITH_TIMEOUT(!shownFile(*m_forum, tile).contains(".256x256_100"), patience);
        m_journey->clearRequests();
        m_forum->openMenuOn(tiles.first());
        QVERIFY(journeyWidgets::chooseInShownMenu(QObject::tr("lookupOriginalPic")));
        QTRY_VERIFY_WITH_TIMEOUT(!viewerPlace().isEmpty(), patience);
        const auto [picture, pictures] = lastViewed();
        QVERIFY(pictures.contains(picture));
        QVERIFY(pictures.size() >= tiles.size());
        QVERIFY(viewerPlace() != "1 / 1");
        closeViewer();

        const QString first = newFolder("ForumPictures");
        const QString second = newFolder("ForumElsewhere");
        rememberSaveFolder(first);
        saveFromTheMenu(*m_forum, tiles.first(), first, second);
        if (QTest::currentTestFailed())
            return;
        saveFromTheMenu(*m_forum, tiles.first(), second, first);
    }

    void theViewerOffersThePicturesOfTheListInFrontAlone()
    {
        // The square stays in the page, hidden, for the way back to it; its pictures are not the hot list's.
        QVERIFY(m_journey->show(StandInHost::Page::Moments));
        QTRY_VERIFY_WITH_TIMEOUT(tilesOfAPostWithPictures(*m_moments, momentsTile).size() >= 2, patience);
        m_journey->click("pbtnHotSort");
        const QString frontTile = momentsTile.first + " " + momentsTile.second;
        QTRY_VERIFY_WITH_TIMEOUT(m_moments->count(frontTile) > 0, patience);
        const auto namesOf = [this](const QString& pictures) {
            QSet<QString> names;
            for (const QWebElement& picture : m_moments->frame()->findAllElements(pictures))
                names << withoutThumbnailMark(QFileInfo(QUrl(picture.attribute("src")).toLocalFile()).fileName());
            return names;
        };
        m_journey->clearRequests();
        QVERIFY(m_moments->click(frontTile));
        QTRY_VERIFY_WITH_TIMEOUT(!viewerPlace().isEmpty(), patience);
        const auto [picture, pictures] = lastViewed();
        QVERIFY(pictures.contains(picture));
        // Read once the viewer is open: a picture whose file arrives meanwhile gets its element only then.
        const QSet<QString> inFront = namesOf("#feedViews > .feed-view:not(.is-hidden) img");
        QVERIFY(!(namesOf("#feedViews > .feed-view.is-hidden img") - inFront).isEmpty());
        for (const QString& listed : pictures)
            QVERIFY2(inFront.contains(withoutThumbnailMark(QFileInfo(listed).fileName())),
                     qPrintable(listed + " is not in the list in front"));
    }

    void aHeadPictureInTheCacheIsNoPictureOfThePage_data()
    {
        QTest::addColumn<bool>("forum");
        QTest::newRow("moments") << false;
        QTest::newRow("forum") << true;
    }

    void aHeadPictureInTheCacheIsNoPictureOfThePage()
    {
        QFETCH(bool, forum);
        const JourneyPage& page = forum ? *m_forum : *m_moments;
        const auto& tile = forum ? forumTile : momentsTile;
        QVERIFY(m_journey->show(forum ? StandInHost::Page::Forum : StandInHost::Page::Moments));
        QTRY_VERIFY_WITH_TIMEOUT(tilesOfAPostWithPictures(page, tile).size() >= 2, patience);
        const QStringList tiles = tilesOfAPostWithPictures(page, tile);

        // The poster's unread notice brings her head picture into the picture cache, beside the posts' pictures.
        const QString poster = page.frame()->findFirstElement(tile.first + " img.avatar").attribute("data-uid");
        QVERIFY(!poster.isEmpty());
        const QString photo = m_journey->host().company().photoNameOf(poster);
        const int momentsNotices = 0;
        m_journey->host().tell(HostMessage::UnreadCount, false, 3, momentsNotices, photo);
        const QString head = QFileInfo(pictureFolder() + photo + ".jpg").absoluteFilePath();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(head), patience);

        m_journey->clearRequests();
        QVERIFY(page.click(tiles.first()));
        QTRY_VERIFY_WITH_TIMEOUT(!viewerPlace().isEmpty(), patience);
        const QStringList pictures = lastViewed().second;
        QVERIFY2(!pictures.contains(head), qPrintable(head + " among " + pictures.join(", ")));
        // Every picture offered is shown by a tile of the list in front, once its tile has drawn it too.
        const auto notShown = [&] {
            QSet<QString> shown;
            for (const QWebElement& post : page.frame()->findAllElements(tile.first)) {
                for (const QWebElement& each : post.findAll(forum ? forumPictures : momentsPictures))
                    shown << withoutThumbnailMark(QFileInfo(shownFile(page, tileIn(post, each))).fileName());
            }
            QStringList missing;
            for (const QString& listed : pictures) {
                if (!shown.contains(withoutThumbnailMark(QFileInfo(listed).fileName())))
                    missing << listed;
            }
            return missing;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(notShown().isEmpty(), qPrintable(notShown().join(", ") + " no picture of a post"),
                                  patience);
        QCOMPARE(viewerPlace().section(" / ", 1), QString::number(pictures.size()));
    }
};

MURMEL_TEST_MAIN(PictureJourney)

#include "PictureJourney.moc"
