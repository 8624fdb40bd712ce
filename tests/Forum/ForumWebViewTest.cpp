// The forum window with its real page in the real web view, against the stand-in services and their seeded forum.
#include "Forum/ForumWebView.h"
#include "Forum/ForumControlBtn.h"
#include "Forum/ForumControlPanel.h"
#include "Forum/ForumCreateWidget.h"
#include "Forum/ForumDialog.h"
#include "Forum/ForumKey.h"
#include "Forum/ForumManager.h"
#include "Forum/ForumSetWidget.h"
#include "ForumRequests.h"
#include "ForumSignIn.h"
#include "composer/FriendSelect.h"
#include "composer/ImageUpload.h"
#include "controls/CHeadImageLabel.h"
#include "controls/CMenuEx.h"
#include "controls/ComboboxEx.h"
#include "controls/ErrorMessage.h"
#include "data/VoteShareData.h"
#include "dynamic/DeleteComment.h"
#include "dynamic/DynamicDialog.h"
#include "dynamic/DynamicManager.h"
#include "dynamic/DynamicWarnDialog.h"
#include "dynamic/MomentsKey.h"
#include "emotion/CEmoticonManager.h"
#include "feed/FeedDownloads.h"
#include "feed/FeedFiles.h"
#include "feed/PacedQueue.h"
#include "host/DynamicSignalSender.h"
#include "http/HttpFunNew.h"
#include "support/FeedRecords.h"
#include "support/FeedUrlKeys.h"
#include "support/Files.h"
#include "support/Sandbox.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QClipboard>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTimer>
#include <QWebFrame>
#include <QWebView>

using standin::Reply;

Q_DECLARE_METATYPE(standin::Reply)

using namespace feedUrls;

namespace {

// An upper bound in milliseconds, not a delay: a wait ends as soon as its condition holds.
constexpr int patience = 30'000;

const QString downloadKey = "/ImFile/downloadPointUrl";

ForumDialog* dialog()
{
    return ForumDialog::instance();
}

ForumManager* forum()
{
    return ForumManager::instance();
}

QWebView* webView()
{
    return dialog()->findChild<QWebView*>("webView");
}

// The value of the script's last expression comes back as a QVariant: an object as a map, an array
// as a list, and null as a null variant.
QVariant js(const QString& script)
{
    return webView()->page()->mainFrame()->evaluateJavaScript(script);
}

/// What the reader sees: the posts and other parts of the page that are not hidden, in page order.
void defineShownParts()
{
    // An element without client rectangles is hidden, be it by its own style or by that of a
    // parent, so a list kept behind the one in front does not count. querySelectorAll returns no
    // array, hence the borrowed filter. post() compares ids as strings, so a number finds its post
    // too.
    js("window.shown = {"
       "  visible: (e) => !!e && e.getClientRects().length > 0,"
       "  all(selector) { return Array.prototype.filter.call(document.querySelectorAll(selector), this.visible); },"
       "  first(selector) { return this.all(selector)[0] || null; },"
       "  posts() { return this.all('.post'); },"
       "  post(id) { return this.posts().filter((e) => e.dataset.postId === String(id))[0] || null; },"
       "};");
}

/// The ids of the posts that the page shows now, in order.
QStringList shownPosts()
{
    // Waits first, so that a batch still on its way into the page is counted. SkipEmptyParts turns
    // the empty string of a page without posts into an empty list instead of a list with one empty
    // id.
    settle();
    return js("shown.posts().map((e) => e.dataset.postId).join(',')").toString().split(',', Qt::SkipEmptyParts);
}

/// Waits until every picture that the pages asked for so far has arrived, too. The forum asks for them at a pace of
/// its own and by transfers of its own, neither of which settle() sees.
void settlePictures()
{
    const auto* const downloads = forum()->findChild<FeedDownloads*>();
    QVERIFY(downloads);
    const auto quiet = [downloads] {
        bool queued = false;
        // The call stands to the left of the ||, so that each queue is hurried in each round. The
        // other way round, the first queue with something waiting would keep the rest from being
        // called.
        for (const PacedQueue* queue : downloads->findChildren<PacedQueue*>())
            queued = hurryNextTimer(queue) || queued;
        // Quiet takes both conditions: nothing waits in a queue, and no transfer is left as a
        // direct child of the downloads. A picture that has left its queue is still in its
        // transfer.
        return !queued && downloads->findChildren<CHttpFunNew*>(QString(), Qt::FindDirectChildrenOnly).isEmpty();
    };
    QVERIFY(QTest::qWaitFor(quiet, patience));
    // The last picture to arrive may have set off more work in the page, so this waits once more.
    settle();
}

/// The text that the page shows in place of a list, or "" when it shows none.
QString shownInfo()
{
    settle();
    // The page may have no visible text element, and the script then gives an empty string itself
    // instead of reading from null.
    return js("(() => { const text = shown.first('.feed-state-text'); return text ? text.textContent : ''; })()")
        .toString();
}

/// Clicks the middle of the first element that the selector finds in the part of the page shown now.
void click(const QString& selector)
{
    // Scrolls just when the element is not wholly in view, and measures it again afterwards,
    // because scrolling moves it. The selector is set between single quotes in the script, so it
    // must use double quotes itself, as [id="s1"] does. When nothing matches, the script yields no
    // map and the check below names the selector.
    const QVariantMap box = js(QString("(() => { const e = shown.first('%1'); const v = e.getBoundingClientRect();"
                                       "if (v.top < 0 || v.bottom > window.innerHeight) e.scrollIntoView();"
                                       "const r = e.getBoundingClientRect();"
                                       "return {x: r.left + r.width / 2, y: r.top + r.height / 2}; })()")
                                   .arg(selector))
                                .toMap();
    QVERIFY2(!box.isEmpty(), qPrintable(selector));
    QTest::mouseClick(webView(), Qt::LeftButton, {}, QPoint(box["x"].toInt(), box["y"].toInt()));
}

/// Answers the next question the way the user would, when it comes.
void answerNextQuestion(bool accept)
{
    // Call this before the action that raises the question: a modal question runs an event loop of
    // its own, and the timer has to fire inside it. Without a visible question it tries again
    // every 50 milliseconds with no end, so use it just where a question is sure to come, or it
    // answers a later one.
    QTimer::singleShot(50, [accept] {
        ErrorMessage* question = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* const message = qobject_cast<ErrorMessage*>(widget); message && message->isVisible())
                question = message;
        }
        if (!question) {
            answerNextQuestion(accept);
            return;
        }
        QWidget* const button = question->findChild<QWidget*>(accept ? "acceptBtn" : "closeBtn");
        // The named widget holds the plain button, and the click has to go to that.
        QTest::mouseClick(button->findChild<QPushButton*>(), Qt::LeftButton);
    });
}

QMenu* shownMenu()
{
    // A popup menu is a window of its own and no child of the dialog, so it is looked for among
    // the top-level widgets. Null means that no menu is open.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* const menu = qobject_cast<QMenu*>(widget); menu && menu->isVisible())
            return menu;
    }
    return nullptr;
}

QStringList visibleActions(const QMenu* menu)
{
    QStringList texts;
    // An action that does not fit the situation may stay in the menu hidden, so just the visible
    // ones are listed, in menu order.
    for (const QAction* action : menu->actions()) {
        if (action->isVisible())
            texts << action->text();
    }
    return texts;
}

void chooseInMenu(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->isVisible() && action->text() == text) {
            // Clicks into the middle of the row, as the user does, so that the menu closes by
            // itself too. The menu must not be null; callers that are unsure check shownMenu()
            // first.
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            return;
        }
    }
    // QFAIL leaves this helper and marks the test as failed, but the calling test runs on.
    QFAIL(qPrintable("No action " + text));
}

void clickButton(QWidget* button)
{
    // The themed buttons are a frame around a plain one.
    auto* const plain = button->findChild<QPushButton*>();
    // A widget with no push button inside takes the click itself.
    QTest::mouseClick(plain ? plain : button, Qt::LeftButton);
}

/// Answers the next file dialog with the file, as the user would.
void chooseFile(const QString& path)
{
    // Must be called before the click that opens the file dialog, because that dialog is modal and
    // the click returns only once it is closed. Until the dialog is there, the function tries
    // again every 20 milliseconds.
    QTimer::singleShot(20, [path] {
        auto* const dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            chooseFile(path);
            return;
        }
        // The object name that Qt's own file dialog gives to its input line; a native dialog of
        // the platform would have no such child.
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
        // accept is protected in QFileDialog, so it is called by its name through the meta object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

} // namespace

class ForumWebViewTest : public QObject
{
    Q_OBJECT

    QStringList sent(const QString& key, const QByteArray& field) const
    {
        // Gives the field's value from each request recorded under the key, in order, so the size
        // of the list also says how often was asked.
        return sentFields(m_services.server, key, field);
    }

    QString lastForm(const QString& key) const
    {
        settle();
        const QList<standin::Request> requests = m_services.server.requests(key);
        // Returns the whole body and not single fields, so a comparison covers the order of the
        // fields as well. Without a request the string is empty.
        return requests.isEmpty() ? QString() : QString::fromUtf8(requests.last().body);
    }

    /// The ids of the post's comments that show the control, in page order.
    static QStringList commentsWith(const QString& post, const QString& action)
    {
        // Asks whether the control is visible and not merely present, since a control can be in
        // the page and hidden. The post's id is matched as an attribute, which works for ids that
        // begin with a digit, where a # selector would not.
        return js(QString("shown.all('[id=\"%1\"] .comment').filter((c) => shown.visible(c.querySelector("
                          "'[data-action=%2]'))).map((c) => c.id).join(',')")
                      .arg(post, action))
            .toString()
            .split(',', Qt::SkipEmptyParts);
    }

    /// A post on the administered board whose comment box is open with the caret in it; empty when there is none.
    QString postWithOpenCommentBox()
    {
        QString post = postOnBoard(adminBoard);
        if (!post.isEmpty()) {
            // Ends with a blank, so that the selectors joined to it look for descendants of the
            // post. The click into the input gives it the focus, and key events sent to the web
            // view then land there.
            const QString inPost = QString("[id=\"%1\"] ").arg(post);
            click(inPost + ".comment-button");
            click(inPost + ".post-box .comment-input");
        }
        return post;
    }

    /// The first post that the page shows on the board, and whose author is not the signed-in user.
    QString postOnBoard(const QString& board)
    {
        // Leaves the board in front, which callers rely on when they go on to click in the post.
        dialog()->showTopicPage(board);
        const QStringList posts = shownPosts();
        for (const QString& id : posts) {
            if (js(QString("shown.post('%1').dataset.uid").arg(id)).toString() != "10001")
                return id;
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        // Signing in and placing the pages come before the first use of dialog(), which creates
        // the forum window.
        QVERIFY(signInWithBuiltPages());
        dialog()->resize(900, 700);
        dialog()->show();
        // There is no waiting here, so the page has to be loaded by the time show returns.
        QVERIFY(dialog()->findChild<ForumWebView*>()->isPageLoaded());
        // The helper object belongs to the loaded page and would be gone if the page were loaded
        // anew; shownPosts and click depend on it.
        defineShownParts();
        // Kept here because init resets the server before the first test, and with that the record
        // of what the first show asked for.
        m_firstBoards = sent(classTopicsKey, "classifyId");
        m_firstAdminQueries = int(m_services.server.requests(adminsKey).size());
    }

    void init()
    {
        // Waiting comes first, so that a late request of the last test is not counted for the next
        // one.
        settle();
        m_services.server.reset();
        // A test that went offline and stopped at a failed check has not come back online by
        // itself.
        TestHost::instance().setOnline(true);
    }

    void theFirstShowAsksForEveryBoardTheAdministratorsAndTheForumsPosts()
    {
        dialog()->showAllPage();
        QVERIFY(!shownPosts().isEmpty());
        QCOMPARE(m_firstBoards, QStringList("-1"));
        QCOMPARE(m_firstAdminQueries, 1);
        // One request brings the posts together with their comments, marked as meant for the forum
        // and not for the moments.
        QCOMPARE(sent(squareKey, "withComments"), QStringList("true"));
        QCOMPARE(sent(squareKey, "isForum"), QStringList("true"));
        QVERIFY(forum()->getAdminTopicalIds().contains(adminBoard));
    }

    void aBoardPictureFoundInTheCacheReachesTheMomentsPageOnlyOnceThatIsOpen()
    {
        // The file lies in the cache under the picture id of the new board before that board
        // arrives, so the picture can be reported without a download.
        const QString picture = writeFile(FeedFiles::picturePath("boardCover"), pngOfSize(64, 64));
        QSignalSpy reported(forum(), &ForumManager::signal_downTopicAvatarDone);
        // Answers the request for the board list with a single board and waits until it is taken
        // in. The two calls use different ids, so each brings a board that was not there before.
        const auto receiveNewBoard = [this](const QString& id) {
            const QJsonArray boards{
                QJsonObject{{"_id", id.toLongLong()}, {"name", "新版块"}, {"photoid", "boardCover"}}};
            m_services.server.script(
                classTopicsKey,
                Reply::json(QJsonObject{{"code", 0}, {"data", QJsonObject{{"topicCount", 1}, {"topics", boards}}}}));
            forum()->requestTopicListById(ForumManager::allBoards);
            settle();
        };
        // Runs even when a check fails. The reset drops what is left of the scripted answers, and
        // the new request brings the seed's boards back, which the other tests need.
        const auto restoreBoards = qScopeGuard([this] {
            m_services.server.reset();
            forum()->requestTopicListById(ForumManager::allBoards);
            settle();
        });

        // With the forum alone open, the forum reports the picture and does not make the moments page for it.
        QVERIFY(!DynamicDialog::existing());
        receiveNewBoard("911");
        QCOMPARE(reported.size(), 1);
        QCOMPARE(reported.first(), (QVariantList{true, "911", picture}));
        QVERIFY(m_services.server.requests(downloadKey).isEmpty());
        QVERIFY(!DynamicDialog::existing());

        DynamicDialog* const momentsPage = DynamicDialog::instance();
        // The moments page must already show the topic when its board arrives, since that is when
        // the picture is reported.
        momentsPage->enterPage(MomentsKey::topic("912"));
        receiveNewBoard("912");
        auto* const head = momentsPage->findChild<CHeadImageLabel*>("topicHead");
        QVERIFY(head);
        // A fixed size of 64 by 64 fits the picture written above, so the middle pixel lies within
        // it. It has the picture's dark green only if the head was painted with that picture.
        head->resize(64, 64);
        const QImage drawn = head->grab().toImage();
        QCOMPARE(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2), QColor(Qt::darkGreen));
        momentsPage->enterPage(MomentsKey::square);
    }

    void everyViewRendersAndBackRestoresItWithoutARequest()
    {
        dialog()->showAllPage();
        const QStringList all = shownPosts();
        QVERIFY(!all.isEmpty());

        // A view may have no posts in the seed, so its text will do in their place. What must not
        // happen is a view with neither.
        for (const auto show : {&ForumDialog::showMomentPage, &ForumDialog::showEssencePage}) {
            (dialog()->*show)();
            QVERIFY(!shownPosts().isEmpty() || !shownInfo().isEmpty());
        }
        dialog()->showNoticePage();
        settle();
        QCOMPARE(forum()->getCurrentPage(), ForumKey::notices);

        dialog()->showAllPage();
        QCOMPARE(shownPosts(), all);
        // Opens the board of the first visible post by the link in the post, and not by the
        // dialog's method, so the page's own way there is checked too.
        click(".post .board");
        const QStringList board = shownPosts();
        QVERIFY(!board.isEmpty());
        QVERIFY(forum()->getCurrentPage().startsWith(ForumKey::boardPrefix));
        QVERIFY(!js("document.querySelector('#boardHeader .header-name').textContent").toString().isEmpty());

        click(".post a.name");
        settle();
        QVERIFY(forum()->getCurrentPage().startsWith(ForumKey::userPrefix));
        const QStringList user = shownPosts();
        QVERIFY(!user.isEmpty() || !shownInfo().isEmpty());

        // Pictures still under way would be recorded after the reset and look like requests made
        // by going back.
        settlePictures();
        m_services.server.reset();
        // The history now holds all posts, a board and a user, so two steps lead from the user
        // over the board to all posts.
        dialog()->goBack();
        settle();
        QCOMPARE(shownPosts(), board);
        dialog()->goBack();
        QCOMPARE(shownPosts(), all);
        QStringList asked;
        for (const standin::Request& request : m_services.server.requests())
            asked << request.key + '/' + request.argument + '?' + request.query;
        // The joined list goes into the message, so a failure names the requests that should not
        // have been made.
        QVERIFY2(asked.isEmpty(), qPrintable(asked.join(", ")));
    }

    void aPostsDetailShowsItsComments()
    {
        dialog()->showTopicPage(adminBoard);
        const QString post = shownPosts().value(0);
        QVERIFY(!post.isEmpty());
        const QString uid = js(QString("shown.post('%1').dataset.uid").arg(post)).toString();
        dialog()->findChild<ForumWebView*>()->slot_beginShowDynamicDetail(post, uid);
        QCOMPARE(forum()->getCurrentPage(), ForumKey::detail(post, uid));
        QCOMPARE(shownPosts(), QStringList(post));
        dialog()->goBack();
        QCOMPARE(forum()->getCurrentPage(), ForumKey::board(adminBoard));
    }

    void aDetailLeavesTheListsCopyOfThePostAsItWas()
    {
        dialog()->showTopicPage(adminBoard);
        QString post;
        for (const QString& id : shownPosts()) {
            // The loop does not stop at the first match, so the last fitting post on the page is
            // taken.
            if (js(QString("shown.visible(shown.post('%1').querySelector('.view-detail'))").arg(id)).toBool())
                post = id;
        }
        QVERIFY2(!post.isEmpty(), "no post of the board offers its detail");
        // Every copy but the detail's: the board's, and any that a list kept behind it holds.
        const auto listCopies = [&post] {
            // Gives one entry for each copy, with its number of comments, the display of its
            // detail link and that of its link to more comments. An entry 3||none stands for three
            // comments, a detail link without a display style and a hidden link to more.
            return js(QString(
                          "Array.prototype.filter.call(document.querySelectorAll('.post'), (p) =>"
                          " p.dataset.postId === '%1' && p.getAttribute('data-detail') !== '1').map((p) =>"
                          " p.querySelectorAll('.comment').length + '|' + p.querySelector('.view-detail').style.display"
                          " + '|' + p.querySelector('.more-comments').style.display).join(',')")
                          .arg(post))
                .toString();
        };
        const QString before = listCopies();
        const QString uid = js(QString("shown.post('%1').dataset.uid").arg(post)).toString();
        click(QString("[id=\"%1\"] .view-detail").arg(post));
        settle();
        QCOMPARE(forum()->getCurrentPage(), ForumKey::detail(post, uid));
        // The text before the first | is the number of comments in the first copy. The detail must
        // show more than that, or it would not prove that the copies stayed apart.
        QVERIFY(js(QString("shown.post('%1').querySelectorAll('.comment').length").arg(post)).toInt()
                > before.section('|', 0, 0).toInt());
        QCOMPARE(listCopies(), before);
        dialog()->goBack();
        settle();
        QCOMPARE(listCopies(), before);
        QVERIFY(js(QString("shown.visible(shown.post('%1').querySelector('.view-detail'))").arg(post)).toBool());
    }

    void aStickyPostsDetailSaysItIsSticky()
    {
        dialog()->showTopicPage(adminBoard);
        const auto stickShown = [](const QString& id) {
            return js(QString("shown.visible(shown.post('%1').querySelector('.badge.stick'))").arg(id)).toBool();
        };
        QString sticky;
        for (const QString& id : shownPosts()) {
            // Takes the last sticky post that is shown; any of them serves here.
            if (stickShown(id))
                sticky = id;
        }
        QVERIFY2(!sticky.isEmpty(), "the board shows no sticky post");
        const QString uid = js(QString("shown.post('%1').dataset.uid").arg(sticky)).toString();
        click(QString("[id=\"%1\"] .post-title").arg(sticky));
        settle();
        QCOMPARE(forum()->getCurrentPage(), ForumKey::detail(sticky, uid));
        QCOMPARE(shownPosts(), QStringList(sticky));
        QVERIFY(stickShown(sticky));
        // The tests compare with the untranslated text, which is the translation key itself.
        QCOMPARE(js(QString("shown.post('%1').querySelector('.badge.stick').textContent").arg(sticky)).toString(),
                 QString("stick"));
        // Drawn anew, the post is the list's sticky one still.
        dialog()->refresh();
        QCOMPARE(shownPosts(), QStringList(sticky));
        QVERIFY(stickShown(sticky));
        dialog()->goBack();
        settle();
    }

    void aStickFromAPostsDetailShowsThereAtOnce()
    {
        QWidget host;
        host.resize(600, 500);
        host.show();
        // The forum merely signals that a dialog for sticking is wanted, and its receiver puts it
        // up. Here the test is the receiver and opens it in its own host widget, with 1 for the
        // stick mode.
        const auto opened = connect(
            dialog(), &ForumDialog::signal_showSetStickWidget, this,
            [&](const QString& id, const QString& board) { dialog()->showForumSetWidget(&host, id, board, 1); });
        // The lambda refers to the local host widget, so the connection must end before that goes.
        // The guard is declared later than the host and therefore runs earlier, even after a
        // failed check.
        const auto cleanUp = qScopeGuard([&] { disconnect(opened); });
        const auto stickShown = [](const QString& id) {
            return js(QString("shown.visible(shown.post('%1').querySelector('.badge.stick'))").arg(id)).toBool();
        };
        dialog()->showTopicPage(adminBoard);
        QString post;
        for (const QString& id : shownPosts()) {
            if (!stickShown(id))
                post = id;
        }
        QVERIFY2(!post.isEmpty(), "the board shows no post that does not stick");
        const QString uid = js(QString("shown.post('%1').dataset.uid").arg(post)).toString();
        click(QString("[id=\"%1\"] .post-title").arg(post));
        QCOMPARE(shownPosts(), QStringList(post));
        QCOMPARE(forum()->getCurrentPage(), ForumKey::detail(post, uid));
        // Opens the post's menu, reads its visible rows and closes it again, since a menu left
        // open would take the next click.
        const auto menuOffers = [&] {
            click("#operate_" + post);
            QMenu* const menu = shownMenu();
            const QStringList actions = menu ? visibleActions(menu) : QStringList();
            if (menu)
                menu->hide();
            return actions;
        };

        click("#operate_" + post);
        chooseInMenu(shownMenu(), "setpaneltop");
        auto* const moderation = host.findChild<ForumSetWidget*>();
        QVERIFY(moderation && moderation->isVisible());
        QTest::mouseClick(moderation->findChild<QWidget*>("btnOk")->findChild<QPushButton*>(), Qt::LeftButton);
        // Sticking redraws the post, yet the detail must stay in front with this one post, and not
        // give way to the board's list.
        QCOMPARE(shownPosts(), QStringList(post));
        QVERIFY(stickShown(post));
        QVERIFY(menuOffers().contains("cancelsetpaneltop"));
        // Drawn again, the mark has to come from what the forum knows of the post and not just
        // from the element that was changed on the page.
        dialog()->refresh();
        QCOMPARE(shownPosts(), QStringList(post));
        QVERIFY(stickShown(post));

        click("#operate_" + post);
        // Unsticking asks for no end date, so no dialog comes between the menu and the result.
        chooseInMenu(shownMenu(), "cancelsetpaneltop");
        QCOMPARE(shownPosts(), QStringList(post));
        QVERIFY(!stickShown(post));
        QVERIFY(menuOffers().contains("setpaneltop"));
        QCOMPARE(forum()->getCurrentPage(), ForumKey::detail(post, uid));
        dialog()->goBack();
        settle();
    }

    void aPostsDetailReadsGoneOnlyWhenTheServicesSaySo_data()
    {
        QTest::addColumn<bool>("gone");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("gone") << true << 200 << "newIsDeleted";
        QTest::newRow("services failed") << false << 500 << "getallfail";
        // Here the request itself succeeds, but the body carries a code that does not stand for a
        // deleted post, so the text is that of a failure.
        QTest::newRow("refused otherwise") << false << 200 << "getallfail";
    }

    void aPostsDetailReadsGoneOnlyWhenTheServicesSaySo()
    {
        QFETCH(bool, gone);
        QFETCH(int, status);
        QFETCH(QString, text);
        standin::Post draft;
        draft.author = "10007";
        draft.board = otherBoard.toLongLong();
        draft.title = "the ferry is late";
        draft.text = "by an hour";
        draft.time = QDateTime::currentMSecsSinceEpoch();
        // The server may read its posts while the test adds one, so this is done under the
        // server's lock. The lambda ends with the id read and the lock released, before anything
        // waits for an answer.
        const QString post = QString::number([&] {
            const auto lock = m_services.server.lock();
            return m_services.feed.state().publish(draft).id;
        }());
        const auto removePost = [&] {
            const auto lock = m_services.server.lock();
            // The post may be gone already: the guard calls this a second time in the row that
            // removes it, and then there is nothing left to find.
            if (const standin::Post* left = m_services.feed.state().findPost(post.toLongLong()))
                m_services.feed.state().remove(*left);
        };
        const auto cleanUp = qScopeGuard(removePost);
        dialog()->showTopicPage(otherBoard);
        QVERIFY(shownPosts().contains(post));
        if (gone)
            removePost();
        // Only one of the three cases is left to the server's usual answer: the post that was
        // really removed. The other two get a scripted reply while the post still exists, so a
        // wrong text cannot be blamed on the data.
        if (status != 200)
            m_services.server.script(detailKey, Reply(status));
        else if (!gone)
            m_services.server.script(detailKey, Reply::json(QJsonObject{{"code", 10018}}));
        click(QString("[id=\"%1\"] .post-title").arg(post));
        // The author is left empty, so this compares the beginning of the key that the detail of
        // this post has for any author.
        QVERIFY(forum()->getCurrentPage().startsWith(ForumKey::detail(post, {})));
        QCOMPARE(shownInfo(), text);
        QVERIFY(shownPosts().isEmpty());
        dialog()->goBack();
        // Back on the board, the text that belonged to the detail must be gone.
        QCOMPARE(shownInfo(), QString());
    }

    void backToAViewWhoseFirstBatchFailedSaysSoStill_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("all posts") << ForumKey::all << squareKey << "getallfail";
        QTest::newRow("essence") << ForumKey::essence << essenceListKey << "getessensefail";
        QTest::newRow("own page") << ForumKey::user("10001") << userKey << "getallfail";
        QTest::newRow("a board") << ForumKey::board(adminBoard) << topicKey << "getallfail";
    }

    void backToAViewWhoseFirstBatchFailedSaysSoStill()
    {
        QFETCH(QString, view);
        QFETCH(QString, key);
        QFETCH(QString, text);
        const auto open = [&view] {
            if (view == ForumKey::all)
                dialog()->showAllPage();
            else if (view == ForumKey::essence)
                dialog()->showEssencePage();
            else if (view.startsWith(ForumKey::userPrefix))
                dialog()->showMyPage();
            else
                dialog()->showTopicPage(ForumKey::spaceId(view));
        };
        dialog()->showAllPage();
        shownPosts();
        // The script stays in force for each request with this key, so a view that asks more than
        // once cannot succeed on the second try.
        m_services.server.script(key, Reply(500), standin::Server::always);
        open();
        QCOMPARE(forum()->getCurrentPage(), view);
        QCOMPARE(shownInfo(), text);
        // Must come before the next board is opened: in the row for a board, both boards use the
        // same key, and the second would fail as well.
        m_services.server.reset();
        // A sub page in front, whose loading mark hides what the list behind it said.
        dialog()->showTopicPage(otherBoard);
        QVERIFY(!shownPosts().isEmpty());
        dialog()->goBack();
        // No posts of the other board may be left in front, and the text must be the one of the
        // view that failed.
        QVERIFY(shownPosts().isEmpty());
        QCOMPARE(shownInfo(), text);
    }

    /// Opens the view as its command, link or row does.
    static void openView(const QString& view)
    {
        if (view == ForumKey::timeline) {
            dialog()->showMomentPage();
        } else if (view == ForumKey::essence) {
            dialog()->showEssencePage();
        } else if (view == ForumKey::notices) {
            dialog()->showNoticePage();
        } else if (view.startsWith(ForumKey::userPrefix)) {
            dialog()->showMyPage();
        } else if (view.startsWith(ForumKey::boardPrefix)) {
            dialog()->showTopicPage(ForumKey::spaceId(view));
        } else {
            // The rest of a detail's key holds the post and its author with & between them, so
            // 12&10007 opens post 12 of user 10007.
            const QString ids = ForumKey::spaceId(view);
            dialog()->findChild<ForumWebView*>()->slot_beginShowDynamicDetail(ids.section('&', 0, 0),
                                                                              ids.section('&', 1));
        }
    }

    /// The ids of the posts or notices in front, or else the text in their place.
    static QString shownList()
    {
        settle();
        // Posts and notices are both feed items, so one comparison serves for either kind of list;
        // without items the text stands in for them.
        const QString items = js("shown.all('.feed-item').map((e) => e.dataset.postId).join(',')").toString();
        return items.isEmpty() ? shownInfo() : items;
    }

    void backToAViewWhoseListCameWhileAnotherWasInFrontAsksForItAgain_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("backFirst");
        QTest::addColumn<bool>("failsAgain");
        // The forum's own first post, which is seeded there to stay.
        dialog()->showAllPage();
        // QTest calls a data function before init and once for its rows, so the post is looked up
        // in the live page here and its key becomes part of the table.
        const QString post = shownPosts().value(0);
        const QString detail = ForumKey::detail(post, js(QString("shown.post('%1').dataset.uid").arg(post)).toString());
        const QList<QPair<QString, QString>> views{
            {ForumKey::timeline, timelineKey},  {ForumKey::essence, essenceListKey},
            {ForumKey::notices, noticesKey},    {ForumKey::board(adminBoard), topicKey},
            {ForumKey::user("10001"), userKey}, {detail, detailKey}};
        for (const auto& [view, key] : views)
            QTest::addRow("%s", qPrintable(view)) << view << key << false << false;
        // Back before the answer comes: it is awaited, not asked for again.
        QTest::newRow("friends' posts, back first") << ForumKey::timeline << timelineKey << true << false;
        QTest::newRow("a board, back first") << ForumKey::board(adminBoard) << topicKey << true << false;
        // Asked for again, and failing then.
        QTest::newRow("friends' posts, failing again") << ForumKey::timeline << timelineKey << false << true;
        QTest::newRow("a board, failing again") << ForumKey::board(adminBoard) << topicKey << false << true;
    }

    void backToAViewWhoseListCameWhileAnotherWasInFrontAsksForItAgain()
    {
        QFETCH(QString, view);
        QFETCH(QString, key);
        QFETCH(bool, backFirst);
        QFETCH(bool, failsAgain);
        // What the view shows when its list comes while it is in front.
        dialog()->showAllPage();
        shownPosts();
        openView(view);
        // What the view shows in the ordinary case is recorded first and serves as the expected
        // list below.
        const QString listed = shownList();
        QVERIFY(!listed.isEmpty());

        dialog()->showAllPage();
        shownPosts();
        m_services.server.reset();
        // The usual answer, but kept back by the server until release is called, so the test
        // decides when the list arrives.
        m_services.server.script(key, Reply::usual().held());
        openView(view);
        QCOMPARE(forum()->getCurrentPage(), view);
        // The request has to be at the server before the view is left, or it would not be known
        // which view was in front when it was made.
        QTRY_COMPARE_WITH_TIMEOUT(m_services.server.requests(key).size(), 1, patience);
        // Another view in front before the answer comes, as a quick click on the board list brings it.
        dialog()->showTopicPage(otherBoard);
        // One answer is still held, so this waits until no more than that one is outstanding. The
        // next line reads the page by js for the same reason: shownPosts would wait for quiet
        // first.
        settleReplies(forum(), 1, patience);
        QVERIFY(js("shown.posts().length").toInt() > 0);
        if (backFirst) {
            dialog()->goBack();
            // Not a blank view: it still loads.
            QVERIFY(js("isLoadDynamic()").toBool());
        }
        // With backFirst the view is in front again when its answer arrives; otherwise the answer
        // comes while the other board is shown.
        m_services.server.release();
        settle();
        // Scripted only after the first answer has been given, so that the failure meets the
        // second request.
        if (failsAgain)
            m_services.server.script(key, Reply(500));
        if (!backFirst)
            dialog()->goBack();

        QCOMPARE(forum()->getCurrentPage(), view);
        QCOMPARE(shownList(), failsAgain ? QString("getallfail") : listed);
        // The other board's posts come by the same key.
        const QStringList asked = sent(key, "topicId").filter(view.startsWith(ForumKey::boardPrefix) ? adminBoard : "");
        // One request when the user was back before the answer, which is then awaited. Two when
        // the answer came behind another view, because the list is fetched again on the way back.
        QCOMPARE(asked.size(), backFirst ? 1 : 2);
        QVERIFY(!js("isLoadDynamic()").toBool());
    }

    void theNoticesOfferNoPostEvenWhenEmptyOrFailed_data()
    {
        // A reply can be a column of the table because its type is declared to the meta type
        // system above.
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("text");
        QTest::newRow("failed") << Reply(500) << QString("与我相关加载失败");
        QTest::newRow("empty") << Reply::json(
            QJsonObject{{"code", 0}, {"data", QJsonObject{{"notices", QJsonArray()}}}})
                               << QString("nonotification");
    }

    void theNoticesOfferNoPostEvenWhenEmptyOrFailed()
    {
        QFETCH(Reply, reply);
        QFETCH(QString, text);
        // Counts just visible entries: the page may hold the entry for a new post hidden.
        const auto composerShown = [] { return js("shown.all('.publish-entry').length").toInt() > 0; };
        dialog()->showAllPage();
        shownPosts();
        // Shows that the entry is there to begin with, so that its absence below means something.
        QVERIFY(composerShown());

        m_services.server.script(noticesKey, reply);
        dialog()->showNoticePage();
        QCOMPARE(shownInfo(), text);
        QVERIFY(!composerShown());
        // Another view in front, and back: the same.
        dialog()->showTopicPage(otherBoard);
        QVERIFY(!shownPosts().isEmpty());
        // The text and the missing entry have to be restored with the view, not just set when it
        // is first opened.
        dialog()->goBack();
        QCOMPARE(forum()->getCurrentPage(), ForumKey::notices);
        QCOMPARE(shownInfo(), text);
        QVERIFY(!composerShown());

        // The lists have theirs again.
        dialog()->showAllPage();
        QVERIFY(!shownPosts().isEmpty());
        QVERIFY(composerShown());
    }

    void offlineTheForumSaysSoAndAsksNothing()
    {
        dialog()->showAllPage();
        shownPosts();
        const QString key = forum()->getCurrentPage();
        m_services.server.reset();
        TestHost::instance().setOnline(false);

        // Each of the three attempts raises a question of its own, so an answer is prepared before
        // each.
        answerNextQuestion(false);
        click(".post .board");
        answerNextQuestion(false);
        click(".post a.name");
        answerNextQuestion(false);
        // The dialog's own command has to ask about the connection as well as the links of the
        // page do.
        dialog()->showEssencePage();
        settle();
        TestHost::instance().setOnline(true);
        QCOMPARE(forum()->getCurrentPage(), key);
        // Pictures already asked for may still arrive; nothing of the forum is asked for.
        for (const standin::Request& request : m_services.server.requests())
            QVERIFY2(!request.key.startsWith("/dynamic/"), qPrintable(request.key));
    }

    void anEmptyOrFailedListSaysSoForItsView_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("lastId");
        QTest::addColumn<QString>("text");
        QTest::newRow("no posts at all") << ForumKey::all << true << "" << QString("dynamicNoSquareContent");
        // A last id, here 9, marks a later batch. The posts above it are still shown, so neither
        // an empty nor a failed one puts a text there.
        QTest::newRow("no more posts") << ForumKey::all << true << "9"
                                       << "";
        QTest::newRow("all failed") << ForumKey::all << false << "" << QString("getallfail");
        QTest::newRow("a later batch failed") << ForumKey::all << false << "9"
                                              << "";
        QTest::newRow("notices failed") << ForumKey::notices << false << "" << QString("与我相关加载失败");
        QTest::newRow("no notices") << ForumKey::notices << true << "" << QString("nonotification");
        QTest::newRow("own page") << ForumKey::user("10001") << true << "" << QString("youout");
        // The signed-in user is 10001, so the same empty list reads differently on the page of
        // 10007.
        QTest::newRow("another's page") << ForumKey::user("10007") << true << "" << QString("yourfriendout");
        QTest::newRow("essence failed") << ForumKey::essence << false << "" << QString("getessensefail");
        // Only the services' word makes a post gone, or a board empty.
        QTest::newRow("a post that could not be fetched")
            << ForumKey::detail("1", "7") << false << "" << QString("getallfail");
        // A failed board must not read like an empty one, which has the text sharenew.
        QTest::newRow("a board failed") << ForumKey::board("7") << false << "" << QString("getallfail");
        QTest::newRow("a board, a later batch failed") << ForumKey::board("7") << false << "9"
                                                       << "";
        QTest::newRow("no posts on a board") << ForumKey::board("7") << true << "" << QString("sharenew");
        // A user's page and the friends' posts that failed say so, and not that there is nothing.
        QTest::newRow("own page failed") << ForumKey::user("10001") << false << "" << QString("getallfail");
        QTest::newRow("another's page failed") << ForumKey::user("10007") << false << "" << QString("getallfail");
        QTest::newRow("friends' posts failed") << ForumKey::timeline << false << "" << QString("getallfail");
        QTest::newRow("own page, a later batch failed") << ForumKey::user("10001") << false << "9"
                                                        << "";
        QTest::newRow("friends' posts, a later batch failed") << ForumKey::timeline << false << "9"
                                                              << "";
        QTest::newRow("no friends' posts") << ForumKey::timeline << true << "" << QString("nomoments");
    }

    void anEmptyOrFailedListSaysSoForItsView()
    {
        QFETCH(QString, key);
        QFETCH(bool, success);
        QFETCH(QString, lastId);
        QFETCH(QString, text);
        dialog()->showAllPage();
        shownPosts();
        // Puts up a text on purpose, so that the rows with an empty text prove that an old one is
        // taken away.
        js("showInfo('0', 'stale')");
        // The view is only named and not opened, so no request of its own disturbs the result
        // handed over in the next line.
        forum()->setCurrentPage(key);
        dialog()->appendMessage({}, {}, success, lastId, false);
        QCOMPARE(shownInfo(), text);
    }

    void onlyAnAdministratorGetsTheModerationMenu()
    {
        const QString others = postOnBoard(otherBoard);
        QVERIFY(!others.isEmpty());
        // On a board that the user does not administer, another's post shows no button for the
        // menu at all; the helper then gives null.
        QVERIFY(js("shown.first('#operate_" + others + "')").isNull());
        // Nor does a page that asks anyway get one.
        js(QString("MsgObject.slot_showOperateMenu('operate_%1', '%2', '10018', '0', '0')").arg(others, otherBoard));
        QVERIFY(!shownMenu());

        const QString post = postOnBoard(adminBoard);
        // On the administered board the button is there, and a click on it takes the same way
        // through the bridge as the call above.
        click("#operate_" + post);
        QMenu* const menu = shownMenu();
        QVERIFY(menu);
        QVERIFY(visibleActions(menu).contains(QString("addblack")));
        QVERIFY(visibleActions(menu).contains(QString("delete")));
        menu->hide();
    }

    void anAdministratorMayNotBlacklistHerself()
    {
        dialog()->showTopicPage(adminBoard);
        QString own;
        for (const QString& id : shownPosts()) {
            // Takes the last post on the board that was written by the signed-in user.
            if (js(QString("shown.post('%1').dataset.uid").arg(id)).toString() == "10001")
                own = id;
        }
        QVERIFY(!own.isEmpty());
        click("#operate_" + own);
        QMenu* const menu = shownMenu();
        QVERIFY(menu);
        const QStringList actions = visibleActions(menu);
        // Closed before the checks, so that a failed one does not leave the menu open for the
        // tests that follow.
        menu->hide();
        QVERIFY2(!actions.contains(QString("addblack")), qPrintable(actions.join(',')));
        QVERIFY(actions.contains(QString("delete")));
        // Either row will do, since it depends on whether the post is marked at this moment. One
        // of the two has to be there.
        QVERIFY(actions.contains(QString("setessense")) || actions.contains(QString("cancelsetessense")));
        QVERIFY(actions.contains(QString("setpaneltop")) || actions.contains(QString("cancelsetpaneltop")));
    }

    void dialogsAndMenusOpenOverTheWindowAndStayOnScreen()
    {
        dialog()->showAllPage();
        shownPosts();
        // The window is shared with the other tests, so its place and size are put back at the
        // end.
        const QRect before = dialog()->geometry();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // A window in the screen's top-left corner, away from the screen's middle.
        dialog()->setGeometry(QRect(screen.topLeft(), QSize(520, 420)));
        const QPoint windowMiddle = dialog()->frameGeometry().center();
        // A question is over the window when it lies wholly on the screen and its middle is at
        // most 2 pixels from the window's, across and down added together. That leaves room for
        // rounding when odd sizes are halved. An empty rectangle, which stands for no question,
        // does not pass.
        const auto isOverTheWindow = [&](const QRect& place) {
            return !place.isEmpty() && screen.contains(place) && (place.center() - windowMiddle).manhattanLength() <= 2;
        };

        auto* const view = dialog()->findChild<ForumWebView*>();
        const auto questionWhile = [](const std::function<void()>& act) {
            // The timer can fire after this function has returned, when the action raised no
            // question, so the place is shared with it and not held by reference.
            std::shared_ptr<QRect> place = std::make_shared<QRect>();
            // The question is modal and keeps act from returning. The timer fires inside its event
            // loop, notes where it stands and rejects it.
            QTimer::singleShot(50, [place] {
                if (auto* const question = qobject_cast<ErrorMessage*>(QApplication::activeModalWidget())) {
                    *place = question->frameGeometry();
                    question->reject();
                }
            });
            act();
            return *place;
        };
        const QRect confirmation = questionWhile([view] { view->slot_deleteDynamic("77"); });
        QVERIFY2(isOverTheWindow(confirmation),
                 qPrintable(QString("%1,%2").arg(confirmation.x()).arg(confirmation.y())));
        TestHost::instance().setOnline(false);
        const QRect offline = questionWhile([] { ForumWebView::checkOffline(); });
        const QRect offlineOfTheDialog = questionWhile([] { dialog()->showEssencePage(); });
        TestHost::instance().setOnline(true);
        QVERIFY(isOverTheWindow(offline));
        QVERIFY(isOverTheWindow(offlineOfTheDialog));

        // A post's menu at the screen's foot opens upwards, its last row on screen.
        QCursor::setPos(screen.left() + 200, screen.bottom() - 5);
        js("MsgObject.slot_showOperateMenu('operate_77', '" + otherBoard + "', '10001', '0', '1')");
        QMenu* const menu = shownMenu();
        QVERIFY(menu);
        QVERIFY2(screen.contains(menu->frameGeometry()), qPrintable(QString::number(menu->frameGeometry().bottom())));
        menu->hide();
        dialog()->setGeometry(before);
    }

    void theModerationMenuFitsTheViewAndTheUser()
    {
        const auto menuFor = [](const QString& board, const QString& author, const QString& stuck) {
            // Calls the bridge directly with a post that is not on the page. The menu is thus
            // judged by the arguments alone: board, author, whether it sticks, and a last 1 for a
            // post already marked as essence.
            js(QString("MsgObject.slot_showOperateMenu('operate_77', '%1', '%2', '%3', '1')")
                   .arg(board, author, stuck));
            QMenu* const menu = shownMenu();
            QStringList actions = menu ? visibleActions(menu) : QStringList();
            if (menu)
                menu->hide();
            return actions;
        };
        // The essence row reads as taking the mark back, because menuFor passes posts as already
        // marked.
        const QStringList moderation{"cancelsetessense", "delete", "addblack"};

        // Sticking is within a board, which the lists of all boards do not show.
        for (const auto show :
             {&ForumDialog::showAllPage, &ForumDialog::showMomentPage, &ForumDialog::showEssencePage}) {
            (dialog()->*show)();
            settle();
            QCOMPARE(menuFor(adminBoard, "10018", "0"), moderation);
        }
        dialog()->showTopicPage(adminBoard);
        settle();
        // The row for sticking comes first and follows the third argument: with 0 it offers to
        // stick the post, with 1 to take that back.
        QCOMPARE(menuFor(adminBoard, "10018", "0"), QStringList{"setpaneltop"} + moderation);
        QCOMPARE(menuFor(adminBoard, "10018", "1"), QStringList{"cancelsetpaneltop"} + moderation);
        // Her own post on a board she runs: no blacklisting of herself.
        QCOMPARE(menuFor(adminBoard, "10001", "0"), (QStringList{"setpaneltop", "cancelsetessense", "delete"}));
        dialog()->showAllPage();
        settle();
        QCOMPARE(menuFor(adminBoard, "10001", "0"), (QStringList{"cancelsetessense", "delete"}));
        dialog()->showTopicPage(adminBoard);
        settle();
        // The author of a post on a board that the user does not run may only delete it.
        QCOMPARE(menuFor(otherBoard, "10001", "0"), QStringList{"delete"});
        // Neither the author nor an administrator of the board, so there is no row to offer.
        QCOMPARE(menuFor(otherBoard, "10018", "0"), QStringList());
        // The element's id lacks the beginning operate_, and the request is turned down even on
        // the administered board.
        js("MsgObject.slot_showOperateMenu('77', '" + adminBoard + "', '10018', '0', '0')");
        QVERIFY(!shownMenu());
    }

    void anAdministratorSticksUnsticksMarksAndBlacklists()
    {
        QString shownId;
        QString shownBoard;
        int mode = -1;
        QWidget host;
        host.resize(600, 500);
        host.show();
        // Stands in for the receiver of the two signals: it notes what was asked for and opens the
        // dialog in the host widget, with 1 for sticking and 0 for a ban.
        const auto open = [&](const QString& id, const QString& board, int kind) {
            shownId = id;
            shownBoard = board;
            mode = kind;
            dialog()->showForumSetWidget(&host, id, board, kind);
        };
        const auto c1 = connect(dialog(), &ForumDialog::signal_showSetStickWidget, this,
                                [&](const QString& id, const QString& board) { open(id, board, 1); });
        const auto c2 = connect(dialog(), &ForumDialog::signal_showSetBlackListWidget, this,
                                [&](const QString& id, const QString& board) { open(id, board, 0); });

        const QString post = postOnBoard(adminBoard);
        QVERIFY(!post.isEmpty());
        // Goes through the post's own button each time, because the rows depend on the state that
        // the step before has left.
        const auto fromMenu = [&](const QString& text) {
            click("#operate_" + post);
            QMenu* const menu = shownMenu();
            QVERIFY(menu);
            chooseInMenu(menu, text);
        };
        const auto confirmDialog = [&] {
            auto* const moderation = host.findChild<ForumSetWidget*>();
            QVERIFY(moderation && moderation->isVisible());
            QTest::mouseClick(moderation->findChild<QWidget*>("btnOk")->findChild<QPushButton*>(), Qt::LeftButton);
        };

        fromMenu(QString("setpaneltop"));
        QCOMPARE(mode, 1);
        confirmDialog();
        // Sticking is top=1 with the days from the dialog, which are 3 when the date is left as it
        // is offered.
        QCOMPARE(lastForm(stickKey), QString("statusId=%1&top=1&topicId=%2&timeLimit=3").arg(post, adminBoard));
        settle();
        QVERIFY(js(QString("shown.post('%1').dataset.stick === 'display'").arg(post)).toBool());

        fromMenu(QString("cancelsetpaneltop"));
        // Taking it back is top=2 with a limit of 0, and it is sent from the menu without a
        // dialog.
        QCOMPARE(lastForm(stickKey), QString("statusId=%1&top=2&topicId=%2&timeLimit=0").arg(post, adminBoard));
        settle();
        QVERIFY(!js(QString("shown.post('%1').dataset.stick === 'display'").arg(post)).toBool());

        fromMenu(QString("setessense"));
        QCOMPARE(sent(setEssenceKey, "essense"), QStringList("1"));
        QCOMPARE(sent(setEssenceKey, "statusId"), QStringList(post));
        QVERIFY(js(QString("shown.post('%1').dataset.essence === 'display'").arg(post)).toBool());

        fromMenu(QString("addblack"));
        QCOMPARE(mode, 0);
        // Row 3 is the ban without end, which is sent as -1.
        host.findChild<ComboboxEx*>("selectTimeComBox")->setCurrentIndex(3);
        confirmDialog();
        QCOMPARE(sent(blacklistKey, "statusId"), QStringList(post));
        QCOMPARE(sent(blacklistKey, "timeLimit"), QStringList("-1"));
        // Both lambdas refer to local variables, so the connections are cut before the function
        // returns.
        disconnect(c1);
        disconnect(c2);
    }

    void aRefusedModerationSaysWhichAndChangesNothing_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("text");
        // The second column is the position in the array of operations that the test builds, so
        // the order there and the numbers here must stay in step.
        QTest::newRow("marking essence") << setEssenceKey << 0 << "setessensefail";
        QTest::newRow("unmarking essence") << setEssenceKey << 1 << "cancelsetessensefail";
        QTest::newRow("sticking") << stickKey << 2 << "settopfail";
        QTest::newRow("unsticking") << stickKey << 3 << "cancelsettopfail";
        QTest::newRow("blacklisting") << blacklistKey << 4 << "addblacklistfail";
    }

    void aRefusedModerationSaysWhichAndChangesNothing()
    {
        QFETCH(QString, key);
        QFETCH(int, operation);
        QFETCH(QString, text);
        dialog()->showTopicPage(adminBoard);
        const QString post = postOnBoard(adminBoard);
        QVERIFY(!post.isEmpty());
        const QStringList before = shownPosts();
        ForumWebView* const view = dialog()->findChild<ForumWebView*>();
        // Notices of earlier tests may still hang below the view and would be counted with the one
        // expected here.
        qDeleteAll(view->findChildren<DynamicWarnDialog*>());
        m_services.server.reset();
        m_services.server.script(key, Reply(standin::Status::Unavailable));

        // The operations are called on the manager itself, without menu or dialog, so that each
        // row differs just in the request that is refused.
        const std::function<void()> operations[] = {
            [&] { forum()->requestSetEssense(post, 1); },
            [&] { forum()->requestSetEssense(post, 2); },
            [&] { forum()->requestSetTop(post, 1, adminBoard, 3); },
            [&] { forum()->requestSetTop(post, 2, adminBoard, 0); },
            [&] { forum()->requestAddBlackList(post, 7); },
        };
        operations[operation]();
        settle();
        const QList<DynamicWarnDialog*> notices = view->findChildren<DynamicWarnDialog*>();
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices[0]->findChild<QLabel*>("text_label")->text(), text);
        // The list is not fetched again.
        QCOMPARE(m_services.server.requests(topicKey).size(), 0);
        // Makes sure that the request was really sent and refused, and the notice does not come
        // from a check made before sending.
        QVERIFY(!m_services.server.requests(key).isEmpty());
        QCOMPARE(shownPosts(), before);
    }

    void aMissingVideoIsFetchedAgainOnlyWhenTheUserAgrees()
    {
        ForumWebView* const view = dialog()->findChild<ForumWebView*>();
        const QString missing = FeedFiles::videoFolder() + "gone.mp4";
        // The file must be missing for the question to come up.
        QFile::remove(missing);
        // Pictures of earlier views may still be on their way; only the asks for these files count.
        const auto asksFor = [this](const QString& name) {
            const QList<standin::Request> requests = m_services.server.requests();
            // The name is looked for in the request's body, so requests for other files do not
            // count.
            return int(std::count_if(requests.cbegin(), requests.cend(), [&name](const standin::Request& request) {
                return QString::fromUtf8(request.body).contains(name);
            }));
        };

        // The first time the user declines, so nothing may be fetched. The single request counted
        // further down is the one from the second time.
        answerNextQuestion(false);
        view->slot_showVedio("gone", missing, "90");

        // A path from the page outside the video folder is neither played nor fetched, nor asked about.
        const QString elsewhere = writeFile(QDir::home().filePath("clip.mp4"), "not ours");
        bool asked = false;
        // Notes a question that should not come, and closes it if it does, since a modal question
        // would keep the call below from returning.
        QTimer::singleShot(100, this, [&asked] {
            if (auto* const question = qobject_cast<ErrorMessage*>(QApplication::activeModalWidget())) {
                asked = true;
                clickButton(question->findChild<QWidget*>("closeBtn"));
            }
        });
        view->slot_showVedio("clip", elsewhere, "0");
        view->slot_showVedio("absent", QDir::home().filePath("absent.mp4"), "0");
        // Longer than the 100 milliseconds of the timer, so it has looked for a question before
        // the result is read.
        QTest::qWait(200);
        QVERIFY(!asked);

        answerNextQuestion(true);
        view->slot_showVedio("gone", missing, "90");
        // Media files are fetched one at a time, on the download queue's tick; a refused one would come first.
        QTRY_COMPARE_WITH_TIMEOUT(asksFor("gone"), 1, patience);
        // Leaves time for a second request, which must not follow the first.
        QTest::qWait(1200);
        QCOMPARE(asksFor("gone"), 1);
        QCOMPARE(asksFor("clip") + asksFor("absent"), 0);
    }

    void aChangedCardRenamesAndRepaintsTheAuthor()
    {
        dialog()->showTopicPage(adminBoard);
        const QString post = postOnBoard(adminBoard);
        QVERIFY(!post.isEmpty());
        const QString uid = js(QString("shown.post('%1').dataset.uid").arg(post)).toString();
        // The apostrophe in the file name, like the quotes and the backslash in the nickname
        // below, would end or change a script string if it went into the page unescaped.
        const QString head = writeFile(QDir::home().filePath("heads/it's me.png"), pngOfSize(8, 8));
        VcardInfo card;
        card.setNickName("O'Brien \\ \"Bob\"");
        card.setPhotoName(head);

        // Comes the way the client reports a changed card, so the forum's own connection to that
        // signal is checked too.
        emit DynamicSignalSender::instance()->signal_updateFriendInfo(CommonFun::toJid(uid), card);
        QCOMPARE(js(QString("shown.post('%1').querySelector('.nick').textContent").arg(post)).toString(),
                 card.getNickName());
        emit DynamicSignalSender::instance()->signal_updateFrdHead(CommonFun::toJid(uid), head);
        // The page holds the address in its encoded form. It is turned back into a local path
        // before the comparison, so the encoding of the apostrophe or of a blank does not matter.
        const QUrl shownHead(js(QString("shown.post('%1').querySelector('img.avatar').src").arg(post)).toString());
        QCOMPARE(QDir::cleanPath(shownHead.toLocalFile()), head);
    }

    void theTextAndInputMenusOfferWhatThereIs()
    {
        // Unlike the moderation menu, these menus keep a row that does not fit and disable it, so
        // here the enabled rows are read. Without a menu the list is empty.
        const auto enabledActions = [] {
            QMenu* const menu = shownMenu();
            QStringList texts;
            for (const QAction* action : menu ? menu->actions() : QList<QAction*>()) {
                if (action->isEnabled())
                    texts << action->text();
            }
            return texts;
        };
        // Paste depends on the clipboard, which may hold something from before.
        QApplication::clipboard()->clear();
        js("MsgObject.slot_showInputMenu('', 'in1', '')");
        QVERIFY(shownMenu());
        QCOMPARE(enabledActions(), QStringList());
        shownMenu()->hide();

        QApplication::clipboard()->setText("kept");
        // With a selection, a text in the input and something on the clipboard, the three rows are
        // enabled together; above, with none of these, not one is.
        js("MsgObject.slot_showInputMenu('part', 'in1', 'whole text')");
        QCOMPARE(enabledActions(), QStringList({"copy", "selectAll", "paste"}));
        shownMenu()->hide();

        // Copy takes the text selected when the menu opened, and nothing else.
        js("MsgObject.slot_showTextMenu('a <b>&amp; c', 'p1')");
        QCOMPARE(enabledActions(), QStringList({"copy", "selectAll"}));
        chooseInMenu(shownMenu(), "copy");
        QCOMPARE(QApplication::clipboard()->text(), QString("a <b>&amp; c"));
        QVERIFY(!QApplication::clipboard()->mimeData()->hasHtml());
        js("MsgObject.slot_showTextMenu('', 'p1')");
        QCOMPARE(enabledActions(), QStringList({"selectAll"}));
        shownMenu()->hide();
    }

    void moderatingOfflineSaysSoAndSendsNothing()
    {
        QWidget host;
        host.resize(600, 500);
        host.show();
        for (const int mode : {ForumSetWidget::Blacklist, ForumSetWidget::Stick}) {
            dialog()->showForumSetWidget(&host, "s9", adminBoard, mode);
            auto* const moderation = host.findChild<ForumSetWidget*>();
            QVERIFY(moderation && moderation->isVisible());
            // The connection goes while the dialog is open, so it has to be checked when the
            // button is pressed and not just when the dialog opens.
            TestHost::instance().setOnline(false);
            answerNextQuestion(false);
            clickButton(moderation->findChild<QWidget*>("btnOk"));
            TestHost::instance().setOnline(true);
            // The dialog closes although nothing was sent, so the choice is not kept waiting for
            // the connection.
            QVERIFY(!moderation->isVisible());
        }
        settle();
        QCOMPARE(m_services.server.requests(blacklistKey).size() + m_services.server.requests(stickKey).size(), 0);
    }

    void commentReplyLikeAndDeleteByMouseAndKeyboard()
    {
        const QString post = postOnBoard(adminBoard);
        QVERIFY(!post.isEmpty());
        const QString inPost = QString("[id=\"%1\"] ").arg(post);

        // A like, and a second click takes it back.
        click(inPost + ".bar-action.praise");
        // The post may be liked already, and then the first click takes the like back. Both lists
        // are joined, so the post appears once in either case.
        QCOMPARE(sent(praiseKey, "statusId") + sent(cancelKey, "statusId"), QStringList(post));
        click(inPost + ".bar-action.praise");
        QCOMPARE(sent(praiseKey, "statusId") + sent(cancelKey, "statusId"), QStringList({post, post}));
        // Of the two clicks exactly one was a like, so the other was its reversal, whichever came
        // first.
        QCOMPARE(m_services.server.requests(praiseKey).size(), 1);

        click(inPost + ".comment-button");
        click(inPost + ".post-box .comment-input");
        QTest::keyClicks(webView(), "Nice & clear");
        click(inPost + ".post-box [data-action=send]");
        // The ampersand typed by the user travels escaped.
        QVERIFY(sent(commentKey, "comment").value(0).contains("Nice &amp; clear"));
        QCOMPARE(sent(commentKey, "statusId"), QStringList(post));

        // A reply names the comment and its writer.
        m_services.server.reset();
        // Takes the first comment that shows a reply control; the comment just sent is the user's
        // own and need not be it.
        const QString comment = commentsWith(post, "reply").value(0);
        QVERIFY(!comment.isEmpty());
        click(QString("[id=\"%1\"] [data-action=reply]").arg(comment));
        click(QString("[id=\"%1\"] .reply-box .comment-input").arg(comment));
        QTest::keyClicks(webView(), "Agreed");
        click(QString("[id=\"%1\"] .reply-box [data-action=send]").arg(comment));
        QVERIFY(sent(commentKey, "comment").value(0).contains("Agreed"));
        // The reply needs both the comment it answers and the user it speaks to, and neither may
        // be left empty.
        QVERIFY(!sent(commentKey, "replyCMTId").value(0).isEmpty());
        QVERIFY(!sent(commentKey, "uid").value(0).isEmpty());

        // An empty comment is refused before anything is sent.
        m_services.server.reset();
        // Opens the comment box again and sends it without typing anything.
        click(inPost + ".comment-button");
        click(inPost + ".post-box [data-action=send]");
        QCOMPARE(m_services.server.requests(commentKey).size(), 0);

        dialog()->showMyPage();
        const QString own = shownPosts().value(0);
        QVERIFY(!own.isEmpty());
        // Deletes twice: declined, nothing may be sent; accepted, exactly one request goes out and
        // the post leaves the page.
        answerNextQuestion(false);
        click(QString("[id=\"%1\"] [data-action=deletePost]").arg(own));
        QCOMPARE(m_services.server.requests(deleteKey).size(), 0);
        answerNextQuestion(true);
        click(QString("[id=\"%1\"] [data-action=deletePost]").arg(own));
        QCOMPARE(sent(deleteKey, "statusId"), QStringList(own));
        QVERIFY(!shownPosts().contains(own));
    }

    void aCommentGoesOnlyOnceTheBubbleIsAccepted()
    {
        const QString post = postWithOpenCommentBox();
        QVERIFY(!post.isEmpty());
        const QString inPost = QString("[id=\"%1\"] ").arg(post);
        QTest::keyClicks(webView(), "Soon gone");
        click(inPost + ".post-box [data-action=send]");
        settle();
        // Just the user's own comment shows the control for deleting here, so this finds the one
        // sent above.
        const QString ownComment = commentsWith(post, "deleteComment").value(0);
        QVERIFY(!ownComment.isEmpty());
        const QString remove = QString("[id=\"%1\"] [data-action=deleteComment]").arg(ownComment);
        m_services.server.reset();

        // The timer starts before the click and fires while the bubble is open. Closing it counts
        // as a refusal.
        QTimer::singleShot(100, DeleteComment::instance(), &QDialog::close);
        click(remove);
        settle();
        QCOMPARE(m_services.server.requests(deleteCommentKey).size(), 0);

        // The bubble is one shared instance, so it can be named here before the click opens it.
        QTimer::singleShot(100, DeleteComment::instance(), [] {
            QTest::mouseClick(DeleteComment::instance()->findChild<QPushButton*>("pbtnOK"), Qt::LeftButton);
        });
        click(remove);
        QCOMPARE(sent(deleteCommentKey, "statusId"), QStringList(post));
        // The comment has to vanish from the page as well, not just be reported to the services.
        QVERIFY(js(QString("shown.first('[id=\"%1\"]') === null").arg(ownComment)).toBool());
    }

    void anEmoticonChosenInTheHostsPickerLandsInItsComment()
    {
        const QString post = postWithOpenCommentBox();
        QVERIFY(!post.isEmpty());
        const QString inPost = QString("[id=\"%1\"] ").arg(post);
        TestHost::instance().clearRequests();
        click(inPost + ".post-box [data-action=emotion]");
        const QList<TestHost::Request> pickers = TestHost::instance().requests(HostRequest::ShowEmoticonPicker);
        QCOMPARE(pickers.size(), 1);
        // The payload is read in the order it was written: the input's id, the place on screen, a
        // kind and a flag. The id has to come back with the answer, so it must not be empty.
        const auto [id, point, kind, flag] = readPayload<QString, QPoint, int, bool>(pickers[0].payload);
        QVERIFY(!id.isEmpty());
        QCOMPARE(kind, 2);
        QVERIFY(!flag);

        const EmoData emoticon = CEmoticonManager::instance()->getEmoticonByGroup("default").value(0);
        // An answer for another input, or for the composer, stays out of this one.
        emit DynamicSignalSender::instance()->signal_selectEmoticon("PublishForum", emoticon.shortcut,
                                                                    emoticon.imagePath);
        const QString emoticons = QString("%1.post-box .comment-input img").arg(inPost);
        QCOMPARE(js(QString("document.querySelectorAll('%1').length").arg(emoticons)).toInt(), 0);
        // The same emoticon with the id of this input puts in exactly one picture.
        emit DynamicSignalSender::instance()->signal_selectEmoticon(id, emoticon.shortcut, emoticon.imagePath);
        QCOMPARE(js(QString("document.querySelectorAll('%1').length").arg(emoticons)).toInt(), 1);
        // The picture carries the emoticon's shortcut as its element id, which keeps the text form
        // of the emoticon in the comment.
        QCOMPARE(js(QString("document.querySelector('%1').id").arg(emoticons)).toString(), emoticon.shortcut);
    }

    void cardsVotesAndTheComposerAreHandedOn()
    {
        TestHost& host = TestHost::instance();
        host.clearRequests();
        // MsgObject is the bridge object that the page's scripts call, so these lines do what a
        // click in the page would.
        js("MsgObject.slot_showVcard('10007')");
        js("MsgObject.slot_showVoteDetail('v1', 'Lunch?', 'Where we eat')");
        // The card was asked for before the vote, so once the vote has reached the host, the
        // request for the card can be read too.
        QTRY_COMPARE(host.requests(HostRequest::ShowVoteDetail).size(), 1);
        QCOMPARE(std::get<0>(readPayload<QString>(host.requests(HostRequest::ShowContactCard).value(0).payload)),
                 CommonFun::toJid("10007"));
        const auto [voteId, voteName] =
            readPayload<QString, QString>(host.requests(HostRequest::ShowVoteDetail)[0].payload);
        QCOMPARE(voteId, QString("v1"));
        QCOMPARE(voteName, QString("Lunch?"));

        // Offline, a card is not asked for, and the user is told why.
        host.clearRequests();
        host.setOnline(false);
        answerNextQuestion(false);
        js("MsgObject.slot_showVcard('10007')");
        host.setOnline(true);
        QCOMPARE(host.requests(HostRequest::ShowContactCard).size(), 0);

        QSignalSpy composer(dialog(), &ForumDialog::signal_showPushForumDynamicWidget);
        js("MsgObject.slot_showPushForumDynamicWidget('" + adminBoard + "')");
        QCOMPARE(composer.size(), 1);
        // The signal names the board, so that its receiver can open the composer with it chosen.
        QCOMPARE(composer[0][0].toString(), adminBoard);
    }

    void theCommentGetsComposedTextOnlyOnceItIsCommitted()
    {
        const QString post = postWithOpenCommentBox();
        QVERIFY(!post.isEmpty());
        const QString input = QString("[id=\"%1\"] .post-box .comment-input").arg(post);
        const auto typed = [&input] { return js("shown.first('" + input + "').textContent").toString(); };
        // Starts from an empty input, so that the comparisons can be exact.
        js("shown.first('" + input + "').textContent = ''");

        // The first argument is text still being composed. It must not count as content of the
        // comment before the input method commits it.
        QInputMethodEvent composing("zhong", {});
        QApplication::sendEvent(webView(), &composing);
        QCOMPARE(typed(), QString());
        // An event without composing text but with a commit string ends the composition, and the
        // one committed character is all that stays.
        QInputMethodEvent committed;
        committed.setCommitString("中");
        QApplication::sendEvent(webView(), &committed);
        QCOMPARE(typed(), QString("中"));
    }

    void aCommentMentionsTheFriendsChosenInOnePicker()
    {
        const QString post = postWithOpenCommentBox();
        QVERIFY(!post.isEmpty());
        const QString inPost = QString("[id=\"%1\"] ").arg(post);
        ForumWebView* const view = dialog()->findChild<ForumWebView*>();
        // Counts the page's requests for a picker, apart from the pickers that are opened for
        // them.
        QSignalSpy asked(&view->bridge(), &MsgObject::signal_selectFriend);
        click(inPost + ".post-box [data-action=mention]");
        QCOMPARE(asked.size(), 1);
        QTRY_VERIFY(view->findChild<FriendSelect*>());
        auto* const picker = view->findChild<FriendSelect*>();
        QTRY_VERIFY(picker->isVisible());
        // While it is open, asking again opens no second one.
        click(inPost + ".post-box [data-action=mention]");
        QCOMPARE(view->findChildren<FriendSelect*>().size(), 1);

        // Answers under the id that the page gave with its request, so the mentions land in the
        // right input.
        emit picker->signal_appendMetionFriend(asked.first().first().toString(),
                                               {{"10009", "张浩然"}, {"10004", "苏婉"}});
        const QVariantList mentions =
            js(QString("Array.prototype.map.call(document.querySelectorAll('%1.post-box .comment-input .mention'),"
                       " (m) => m.getAttribute('jid') + ':' + m.dataset.remind)")
                   .arg(inPost))
                .toList();
        QCOMPARE(mentions.size(), 2);
        const QStringList first = mentions[0].toString().split(':');
        const QStringList second = mentions[1].toString().split(':');
        // The friends were handed over with 10009 first, but the mentions stand in the order of
        // their ids.
        QCOMPARE(first[0] + ',' + second[0], QString("10004,10009"));
        // The numbers of neighbouring mentions differ by one, so no two mentions of the comment
        // share a number.
        QCOMPARE(second[1].toInt(), first[1].toInt() + 1);

        // A closed picker goes, and the next mention opens a new one.
        picker->close();
        // The closed picker is not deleted within close itself, so its end is waited for.
        QTRY_COMPARE(view->findChildren<FriendSelect*>().size(), 0);
        click(inPost + ".post-box [data-action=mention]");
        // Three clicks on the control, three requests: the second of them opened nothing.
        QCOMPARE(asked.size(), 3);
        QTRY_COMPARE(view->findChildren<FriendSelect*>().size(), 1);
        QTRY_VERIFY(view->findChild<FriendSelect*>()->isVisible());
        view->findChild<FriendSelect*>()->close();
    }

    void aPostWithTitlePicturesMentionEmoticonAndVoteGoesToItsBoard()
    {
        QWidget host;
        host.resize(900, 700);
        host.show();
        dialog()->showTopicPage(adminBoard);
        shownPosts();
        // Opens the composer in a host widget of the test, with the board already chosen.
        dialog()->showCreateWidget(&host, adminBoard);
        auto* const composer = host.findChild<ForumCreateWidget*>();
        QVERIFY(composer && composer->isVisible());
        auto* const title = composer->findChild<QLineEdit*>("lineEdit");
        auto* const body = composer->findChild<QTextEdit*>("textEdit");
        QWidget* const publish = composer->findChild<QWidget*>("pbtnCreate");

        QTest::keyClicks(title, "A&B");
        body->setFocus();
        QTest::keyClicks(body, "Hi ");
        // Typing the sign opens the picker in the composer, just as a button would.
        QTest::keyClicks(body, "@");
        auto* const picker = composer->findChild<FriendSelect*>();
        QVERIFY(picker);
        emit picker->signal_appendMetionFriend("PublishForum", {{"10007", "Li"}});
        // Typed by hand and not chosen. It begins like the mention of Li, so turning mentions into
        // their sent form by a search for the name would damage it.
        QTest::keyClicks(body, " and @Lily ");
        const EmoData emoticon = CEmoticonManager::instance()->getEmoticonByGroup("default").value(0);
        emit DynamicSignalSender::instance()->signal_selectEmoticon("PublishForum", emoticon.shortcut,
                                                                    emoticon.imagePath);

        clickButton(composer->findChild<QWidget*>("pbtnImage"));
        QTRY_VERIFY(composer->findChild<ImageUpload*>());
        auto* const pictures = composer->findChild<ImageUpload*>();
        // Prepared before the click on the tile, since the file dialog keeps that click from
        // returning.
        chooseFile(writeFile(QDir::home().filePath("view.png"), pngOfSize(40, 30)));
        const auto addTiles = pictures->findChildren<QWidget*>("addBtn");
        clickButton(addTiles.last());
        // A name is listed here once its upload is done, and the post needs the names of uploaded
        // pictures.
        QTRY_COMPARE_WITH_TIMEOUT(pictures->pictureNames().size(), 1, patience);

        VoteShareData vote;
        vote.setVoteId("77");
        vote.setTitle("Lunch?");
        dialog()->addVote(&vote);

        // A refused post keeps everything, so that it can go again.
        m_services.server.script(publishKey, Reply(500));
        clickButton(publish);
        settle();
        QCOMPARE(m_services.server.requests(publishKey).size(), 1);
        QVERIFY(composer->isVisible());
        QCOMPARE(pictures->pictureNames().size(), 1);
        QCOMPARE(title->text(), "A&B");

        // Read while the composer still holds the pictures. The second attempt must send these
        // names and not upload again under others.
        const QStringList uploaded = pictures->pictureNames();
        clickButton(publish);
        settle();
        const standin::Request sent = m_services.server.requests(publishKey).last();
        QCOMPARE(sent.field("topicId"), adminBoard);
        // The title is sent escaped, and further down it is found on the page as it was typed.
        QCOMPARE(sent.field("title"), "A&amp;B");
        QCOMPARE(sent.field("picUrls"), uploaded.join(','));
        const QString content = sent.field("content");
        QVERIFY2(content.contains(emoticon.shortcut), qPrintable(content));
        QVERIFY2(content.contains("10007"), qPrintable(content));
        QVERIFY2(content.contains("@Lily"), qPrintable(content));
        // One mention, counted once: the typed @Lily must not have become a second mention of the
        // same user.
        QCOMPARE(content.count("10007"), 1);
        QVERIFY2(sent.field("info").contains("77"), qPrintable(sent.field("info")));
        // The composer closes after success; after the refusal above it had to stay open.
        QTRY_VERIFY_WITH_TIMEOUT(!composer->isVisible(), patience);

        // The new post is on its board, its title as it was typed.
        shownPosts();
        const QStringList titles =
            js("shown.all('.post-title').map((title) => title.textContent.trim()).join('|')").toString().split('|');
        QVERIFY2(titles.contains("A&B"), qPrintable(titles.join('|')));
    }

    void publishingWaitsForABoardAndTheUploads()
    {
        QWidget host;
        host.show();
        dialog()->showCreateWidget(&host, QString());
        auto* const composer = host.findChild<ForumCreateWidget*>();
        QVERIFY(composer);
        // No boards to choose from and none chosen, so the post has no place to go.
        composer->setTopicList({}, QString());
        // Title and text are filled in, so that the missing board is what holds the post back.
        QTest::keyClicks(composer->findChild<QLineEdit*>("lineEdit"), "Title");
        QTest::keyClicks(composer->findChild<QTextEdit*>("textEdit"), "Text");
        clickButton(composer->findChild<QWidget*>("pbtnCreate"));
        settle();
        QCOMPARE(m_services.server.requests(publishKey).size(), 0);
        composer->close();
    }

    void blankCommentsAreNotSent_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<bool>("blank");
        // Blanks, line breaks, empty blocks and a control character make up a comment that shows
        // nothing.
        QTest::newRow("spaces and lines") << "&nbsp; <div><br></div><br>\x1b<div></div>" << true;
        QTest::newRow("nothing") << "" << true;
        // A picture is content even without a letter beside it.
        QTest::newRow("an emoticon") << "<img src=\"x.gif\" id=\"/:ok:\">" << false;
        QTest::newRow("a word") << "<div>hi</div>" << false;
    }

    void blankCommentsAreNotSent()
    {
        QFETCH(QString, html);
        QFETCH(bool, blank);
        QCOMPARE(isBlankComment(html), blank);
    }

    void scrollingToTheEndPagesOnUntilTheListEnds()
    {
        // Builds an answer with posts of consecutive ids: posts(9101, 20) ends with 9120. A count
        // of 0 gives the empty list that ends the paging.
        const auto posts = [](int first, int count) {
            QJsonArray statuses;
            for (int id = first; id < first + count; ++id)
                statuses.append(QJsonObject{{"_id", id},
                                            {"uid", "10007"},
                                            {"nick", "Lin"},
                                            {"content", QString("post %1").arg(id)},
                                            {"topics", QJsonArray{202}},
                                            {"isForum", true}});
            return Reply::json(QJsonObject{{"code", 0}, {"data", QJsonObject{{"statuses", statuses}}}});
        };
        // The page reports the scroll once the engine has delivered it.
        const auto toTheEnd = [this] {
            const int asked = int(m_services.server.requests(squareKey).size());
            js("window.scrollTo(0, document.body.scrollHeight)");
            // The scroll event comes after the script has returned, so settling at once could find
            // nothing to wait for.
            QTest::qWait(100);
            settle();
            return int(m_services.server.requests(squareKey).size()) - asked;
        };
        m_services.server.script(squareKey, posts(9101, 20));
        dialog()->showAllPage();
        QCOMPARE(shownPosts().size(), 20);

        m_services.server.script(squareKey, posts(9121, 5));
        QCOMPARE(toTheEnd(), 1);
        QCOMPARE(shownPosts().size(), 25);
        QCOMPARE(shownPosts().last(), QString("9125"));
        // The next batch is asked for from the last post of the first one, 9120, and is added
        // below it: 20 and 5 posts make 25.
        QCOMPARE(sent(squareKey, "lastId").last(), QString("9120"));

        // An empty batch ends the list without a word, and the end asks for nothing more.
        m_services.server.script(squareKey, posts(0, 0));
        QCOMPARE(toTheEnd(), 1);
        QCOMPARE(shownPosts().size(), 25);
        QCOMPARE(shownInfo(), QString());
        // The page stands at its end already. Going to the top first makes the next step a real
        // scroll.
        js("window.scrollTo(0, 0)");
        QCOMPARE(toTheEnd(), 0);
    }

    void hostileTextStaysText()
    {
        // The text tries an event handler, the end of a quoted script string and a script element.
        // Had any of them run, window.owned would be set.
        const QString hostile =
            "<img src=x onerror=\"window.owned=1\">'); window.owned=1; ('\"><script>window.owned=1</script>";
        const QJsonObject post{{"_id", 9001},          {"uid", "10007"},     {"nick", hostile},
                               {"title", hostile},     {"content", hostile}, {"topics", QJsonArray{202}},
                               {"topicName", hostile}, {"isForum", true}};
        // A card whose picture name would lead out of the cache folder, and whose link is a script.
        const QJsonObject card{
            {"img", "../../escaped.png"}, {"title", hostile}, {"hlink", "javascript:window.owned=1"}};
        // A copy of the first post with an id of its own and a card, so one request brings both
        // cases.
        QJsonObject carded = post;
        carded["_id"] = 9002;
        carded["type"] = 2;
        // The card is JSON inside a string, so it is written as text first and then put into the
        // post.
        carded["info"] = QString::fromUtf8(QJsonDocument(card).toJson(QJsonDocument::Compact));
        m_services.server.script(
            squareKey,
            Reply::json(QJsonObject{{"code", 0}, {"data", QJsonObject{{"statuses", QJsonArray{post, carded}}}}}));
        dialog()->showAllPage();
        QCOMPARE(shownPosts(), QStringList({"9001", "9002"}));
        QVERIFY(!js("window.owned").toBool());
        QCOMPARE(js("document.querySelectorAll('.post script').length").toInt(), 0);
        // The text of the post must not have become an element with a handler, whether that ran or
        // not.
        QCOMPARE(js("document.querySelectorAll('[onerror]').length").toInt(), 0);

        click("[id=\"9002\"] .service-card");
        QVERIFY(!js("window.owned").toBool());
        // The pictures and cards go out one a tick.
        for (int tick = 0; tick < 4 && hurryNextTimer(forum()); ++tick)
            settle();
        for (const standin::Request& request : m_services.server.requests())
            QVERIFY2(!(request.body + request.query + request.argument.toUtf8()).contains("escaped"),
                     qPrintable(request.key));
        QVERIFY(!QFileInfo::exists(CommonFun::userInfo()->getMsgFileAbsolutePath() + "/escaped.png"));
        QVERIFY(!js("shown.post('9002').querySelector('.card-picture').src").toString().contains("escaped"));
    }

    void aBoardsLateResultStaysOffAnotherBoard()
    {
        dialog()->showTopicPage(adminBoard);
        // Opened without waiting for the first board, whose answer may therefore come when this
        // one is in front.
        dialog()->showTopicPage("206");
        const QStringList shown = shownPosts();
        QVERIFY(!shown.isEmpty());
        for (const QString& id : shown)
            QCOMPARE(js(QString("shown.post('%1').dataset.boardId").arg(id)).toString(), "206");
        // The dropped answer of the first board must not leave the page marked as loading, which
        // would keep it from asking for more.
        QVERIFY(!js("isLoadDynamic()").toBool());
    }

    void aLinkInAPostNeitherNavigatesNorReachesTheBridge()
    {
        dialog()->showAllPage();
        shownPosts();
        const QUrl page = webView()->url();
        // The link is put in by script, because a post's own links are not plain web addresses. It
        // becomes the first child of the first visible post.
        js("(() => { const a = document.createElement('a'); a.id = 'away'; a.href = 'http://murmel.invalid/';"
           "a.textContent = 'away'; shown.posts()[0].prepend(a); })()");
        click("#away");
        QTest::qWait(200);
        QCOMPARE(webView()->url(), page);
        // A script that changes the address has to be held back as well as a click on a link.
        js("location.href = 'about:blank'");
        QTest::qWait(200);
        QCOMPARE(webView()->url(), page);
    }

    void forumAndMomentsResultsStayOnTheirOwnPage()
    {
        dialog()->showAllPage();
        const QStringList forumPosts = shownPosts();
        DynamicDialog* const momentsPage = DynamicDialog::instance();
        momentsPage->loadPage();
        QVERIFY(momentsPage->isLoaded());
        QWebFrame* const moments = momentsPage->findChild<QWebView*>()->page()->mainFrame();
        // Settles the forum first and then the moments, so that a result gone to the wrong page
        // would have arrived there by now.
        const auto momentsPosts = [moments] {
            settle();
            // The moments render their own replies in slices of their own.
            settleReplies(DynamicManager::instance(), 0, patience);
            return moments->evaluateJavaScript("document.querySelectorAll('[data-status-id]').length").toInt();
        };
        // Earlier tests may have left posts on the moments page, so just the growth is checked.
        const int before = momentsPosts();

        momentsPage->showSquarePage();
        // The new posts went to the moments, and the forum's list is the same in content and
        // order.
        QCOMPARE(shownPosts(), forumPosts);
        const int withMoments = momentsPosts();
        QVERIFY(withMoments > before);

        dialog()->showAllPage();
        QCOMPARE(shownPosts(), forumPosts);
        QCOMPARE(momentsPosts(), withMoments);
    }

    void aboutMeChatAndATopicCardReachTheirReceivers()
    {
        dialog()->showMyPage();
        shownPosts();
        // The link is followed from the user's own page, and leads to the notices.
        click(".about-me");
        QTRY_COMPARE_WITH_TIMEOUT(forum()->getCurrentPage(), ForumKey::notices, patience);

        const QString post = postOnBoard(adminBoard);
        QVERIFY(!post.isEmpty());
        const QString uid = js(QString("shown.post('%1').dataset.uid").arg(post)).toString();
        TestHost::instance().clearRequests();
        click(QString("[id=\"%1\"] [data-action=chat]").arg(post));
        const QList<TestHost::Request> chats = TestHost::instance().requests(HostRequest::OpenChatWindow);
        QCOMPARE(chats.size(), 1);
        // The first part of the payload is the full address of the author, made from the id that
        // the post carries.
        QCOMPARE(std::get<0>(readPayload<QString, bool>(chats[0].payload)), CommonFun::toJid(uid));

        // The seed's topic card lies on this board.
        QSignalSpy topics(dialog(), &ForumDialog::signal_showShareTopic);
        dialog()->showTopicPage("203");
        shownPosts();
        click(".topic-card");
        QCOMPARE(topics.size(), 1);
        // The card hands on the id and the name of its topic, not those of the board it lies on.
        QCOMPARE(topics[0], (QVariantList{"104", "读书会"}));
    }

    void theBoardPanelLeavesThePostsReadable()
    {
        dialog()->showAllPage();
        QVERIFY(!shownPosts().isEmpty());
        const auto* const panel = dialog()->findChild<ForumControlPanel*>();
        const auto* const button = dialog()->findChild<ForumControlBtn*>();
        const QWidget* const view = panel->parentWidget();
        QVERIFY(panel->isVisible() && panel->width() > 1 && button->isVisible());
        // At the view's right edge beside its scroll bar, as tall as the view, with the button on its left.
        const int scrollBar = webView()->page()->mainFrame()->scrollBarGeometry(Qt::Vertical).width();
        // The page has to be long enough for a scroll bar, or the next check would not show that
        // the panel keeps clear of it.
        QVERIFY(scrollBar > 0);
        // right() is the last column inside a rectangle, one less than x plus width, hence the 1.
        // With a view of 900 and a bar of 15 the panel ends at 884.
        QCOMPARE(panel->geometry().right(), view->width() - scrollBar - 1);
        QCOMPARE(panel->height(), view->height());
        // By the same rule the button's last column is the panel's first, so no gap is left
        // between them.
        QCOMPARE(button->geometry().right(), panel->x());

        const int pageLeft = webView()->mapTo(view, QPoint(0, 0)).x();
        // Page positions count from the edge of the web view, so its offset within the parent is
        // added before they are compared with the button.
        const int postsRight =
            pageLeft + js("Math.max.apply(null, shown.posts().map((e) => e.getBoundingClientRect().right))").toInt();
        QVERIFY2(postsRight <= button->x(), qPrintable(QString("%1 > %2").arg(postsRight).arg(button->x())));
    }

    void theMoreCommentsLinkAsksAgainWhetherTheClientIsOnline()
    {
        // Online for the first question, offline from the second on.
        int asked = 0;
        // Answers by counting: the first question gets true and each later one false. That is the
        // case of a connection lost between two checks.
        TestHost::instance().handle(HostRequest::IsOnline,
                                    [&asked](const QByteArray&) { return writePayload(++asked == 1); });
        answerNextQuestion(false);
        dialog()->findChild<ForumWebView*>()->slot_openLink(QUrl("dynamic://morecomment//s1|s1|10018"));
        settle();
        // The handler above counts in a local variable, so another answer takes its place before
        // the function returns.
        TestHost::instance().setOnline(true);
        QCOMPARE(asked, 2);
        QCOMPARE(m_services.server.requests(commentsKey).size(), 0);
    }

    void theRefreshMenuFetchesTheViewInFrontAgain()
    {
        dialog()->showTopicPage(adminBoard);
        const QStringList board = shownPosts();
        // An empty list would make the comparison after the refresh meaningless.
        QVERIFY(!board.isEmpty());
        m_services.server.reset();
        js("MsgObject.slot_refreashPage()");
        QVERIFY(shownMenu());
        chooseInMenu(shownMenu(), "refresh");
        QCOMPARE(shownPosts(), board);
        // Exactly one request, for the board in front and for no other view of the history.
        QCOMPARE(sent(topicKey, "topicId"), QStringList(adminBoard));

        const QString uid = js(QString("shown.post('%1').dataset.uid").arg(board[0])).toString();
        // The last argument is the number of comments to fetch with the detail, which appears as
        // count in the request.
        dialog()->findChild<ForumWebView*>()->slot_beginShowDynamicDetail(board[0], uid, "1", 7);
        QCOMPARE(sent(detailKey, "count"), QStringList("7"));
        js("MsgObject.slot_refreashPage()");
        chooseInMenu(shownMenu(), "refresh");
        // The refresh does not repeat the 7 of the opening but asks for 20.
        QCOMPARE(sent(detailKey, "count"), QStringList({"7", "20"}));
        QCOMPARE(shownPosts(), QStringList(board[0]));
        QCOMPARE(forum()->getCurrentPage(), ForumKey::detail(board[0], uid));
        dialog()->goBack();
        QCOMPARE(shownPosts(), board);
    }

    void aUsersHeaderNamesThemAsThePostOrTheHostDoes_data()
    {
        QTest::addColumn<QString>("nick");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("asksForTheHead");
        QTest::newRow("the post's name") << "Linus"
                                         << "Linus" << false;
        // An empty name, the word null and the employee code are no names to show, so the header
        // takes the one that the host knows.
        QTest::newRow("no name") << ""
                                 << "Lin" << true;
        QTest::newRow("the text null") << "null"
                                       << "Lin" << true;
        QTest::newRow("the employee code") << "E7"
                                           << "Lin" << true;
    }

    void aUsersHeaderNamesThemAsThePostOrTheHostDoes()
    {
        QFETCH(QString, nick);
        QFETCH(QString, name);
        QFETCH(bool, asksForTheHead);
        // The host hands the record over by address, so it must outlive the answers.
        static FriendData contact = makeContact("10007", "Lin");
        VcardInfo card = contact.getVcardInfo();
        card.setEmployeeCode("E7");
        // The header has a single line for the signature, so the line break is taken out and the
        // two words run together.
        card.setSign("one\ntwo");
        contact.setVcardInfo(card);
        TestHost::instance().answer(HostRequest::GetFriendData, addressOf(&contact));
        // Removes the handler when the test ends, also after a failed check, so the other tests do
        // not get this contact for each user.
        const auto unanswered = qScopeGuard([] { TestHost::instance().handle(HostRequest::GetFriendData, {}); });
        TestHost::instance().clearRequests();

        dialog()->showAllPage();
        settle();
        dialog()->findChild<ForumWebView*>()->slot_beginShowFriendDynamic("10007", nick);
        settle();
        const auto header = [](const QString& part) {
            return js("document.querySelector('#userHeader ." + part + "').textContent").toString();
        };
        QCOMPARE(forum()->getCurrentPage(), ForumKey::user("10007"));
        QCOMPARE(header("header-name"), name);
        QCOMPARE(header("header-signature"), QString("onetwo"));
        // The head is asked for in the same cases in which the name came from the host, and then
        // just once.
        QCOMPARE(TestHost::instance().headImageRequestsFor("10007"), asksForTheHead ? 1 : 0);
        dialog()->goBack();
    }

    void linksOfThePageOpenTheirViewOnce()
    {
        ForumWebView* const view = dialog()->findChild<ForumWebView*>();
        dialog()->showAllPage();
        shownPosts();
        m_services.server.reset();

        // This id belongs to no user with a page in the forum, so the view in front stays as it
        // is.
        view->slot_openLink(QUrl("dynamic://firendlink//tx1001|Service"));
        QCOMPARE(forum()->getCurrentPage(), ForumKey::all);
        // The | between the id and the name may arrive encoded as %7C and has to be understood in
        // both forms.
        view->slot_openLink(QUrl("dynamic://topiclink//" + adminBoard + "%7CBoard"));
        QCOMPARE(forum()->getCurrentPage(), ForumKey::board(adminBoard));
        const QStringList board = shownPosts();
        QVERIFY(!board.isEmpty());
        settlePictures();
        // Taken after the pictures have settled, so that a late one does not look like a request
        // of the second click.
        const int requests = int(m_services.server.requests().size());
        // The board in front is not opened again.
        view->slot_openLink(QUrl("dynamic://topiclink//" + adminBoard + "|Board"));
        QCOMPARE(int(m_services.server.requests().size()), requests);

        const QString uid = js(QString("shown.post('%1').dataset.uid").arg(board[0])).toString();
        // The parts are an element, the post, its author and the number of comments, which arrives
        // at the services as the count.
        view->slot_openLink(QUrl(QString("dynamic://dynamicdetail//e1|%1|%2|5").arg(board[0], uid)));
        QCOMPARE(forum()->getCurrentPage(), ForumKey::detail(board[0], uid));
        QCOMPARE(shownPosts(), QStringList(board[0]));
        QCOMPARE(m_services.server.requests(detailKey).last().field("count"), QString("5"));
        dialog()->goBack();
        QCOMPARE(forum()->getCurrentPage(), ForumKey::board(adminBoard));
        QCOMPARE(shownPosts(), board);

        // Going to the bottom of a detail asks for nothing more.
        view->slot_openLink(QUrl(QString("dynamic://dynamicdetail//e1|%1|%2|").arg(board[0], uid)));
        settle();
        // An empty last part stands for no number, and 20 are asked for.
        QCOMPARE(m_services.server.requests(detailKey).last().field("count"), QString("20"));
        shownPosts();
        settlePictures();
        m_services.server.reset();
        view->slot_scrollToBottom(true);
        settle();
        QCOMPARE(m_services.server.requests().size(), 0);
        // The page must not be left marked as loading, since no answer will come to end that.
        QVERIFY(!js("isLoadDynamic()").toBool());
    }

    void aBoardsHeaderShortensItsTextsAndNamesItsAdministrators()
    {
        // The lengths are given as numbers, so the boards below can be placed exactly on and just
        // under the limits.
        const auto board = [](qint64 id, int nameLength, int descriptionLength, const QJsonArray& admins) {
            return QJsonObject{{"_id", id},
                               {"name", QString(nameLength, QChar(u'版'))},
                               {"desc", QString(descriptionLength, 'd')},
                               {"photoid", ""},
                               {"partakeNum", 12},
                               {"admin", admins}};
        };
        const auto admin = [](const QString& id, const QString& nick) {
            return QJsonObject{{"userId", id}, {"nickName", nick}};
        };
        const QJsonArray boards{
            board(901, 25, 180, {admin("10004", "苏婉"), admin("10009", "<b>Hao</b>"), admin("10011", "Li")}),
            board(902, 24, 179, {})};
        m_services.server.script(
            classTopicsKey,
            Reply::json(
                QJsonObject{{"code", 0}, {"data", QJsonObject{{"topicCount", boards.size()}, {"topics", boards}}}}));
        forum()->requestTopicListById(ForumManager::allBoards);
        settle();
        // The services know neither board: their lists come back empty.
        m_services.server.script(topicKey, Reply::json(QJsonObject{{"code", 0}, {"data", QJsonObject{}}}), 2);

        const auto header = [](const QString& part) {
            return js("document.querySelector('#boardHeader ." + part + "').textContent").toString();
        };
        dialog()->showTopicPage("901");
        settle();
        // From 25 characters on the name is cut to 20 and six dots; the description is cut from
        // 180 on to 175 and six dots.
        QCOMPARE(header("header-name"), QString(20, QChar(u'版')) + "......");
        QCOMPARE(header("board-description"), QString(175, 'd') + "......");
        QCOMPARE(header("board-count"), QString("12"));
        // The second administrator's name looks like markup and has to be shown as text. Three
        // names make three elements, each with its user's id.
        QCOMPARE(header("admin-list"), QString("苏婉、<b>Hao</b>、Li"));
        QCOMPARE(js("document.querySelectorAll('#boardHeader .admin-list span').length").toInt(), 3);
        QCOMPARE(js("document.querySelector('#boardHeader .admin-list span').id").toString(), QString("10004"));

        dialog()->showTopicPage("902");
        settle();
        QCOMPARE(header("header-name"), QString(24, QChar(u'版')));
        QCOMPARE(header("board-description"), QString(179, 'd'));
        // The names of the board before must not stay in the header when this one has none.
        QCOMPARE(header("admin-list"), QString());

        // A board that the controller does not hold says so in place of the page.
        dialog()->showTopicPage("903");
        QCOMPARE(dialog()->findChild<QLabel*>("failLabel")->text(), QObject::tr("panelnotexist"));
        dialog()->goBack();

        m_services.server.reset();
        // The seed's boards take the place of the two made up here, and the last check makes sure
        // that they are back.
        forum()->requestTopicListById(ForumManager::allBoards);
        settle();
        QCOMPARE(forum()->getTopicData(adminBoard).getTopicId(), adminBoard);
    }

    void eachBoardNamesItsOwnAdministratorsOnTheWayBack()
    {
        // The administrators' line as the reader sees it: "" when the header shows none.
        const auto shownAdmins = [] {
            settle();
            // The text of a hidden line may still be in the page, so its visibility is asked
            // first.
            if (!js("shown.visible(document.querySelector('#boardHeader .board-admins'))").toBool())
                return QString();
            return js("document.querySelector('#boardHeader .admin-list').textContent").toString();
        };
        // The seed's boards and their administrators, in their order.
        const QString notices = "201";
        const QString ideas = "203";
        const QString noticesAdmins = "马文博、何静";
        const QString ideasAdmins = "刘佳宁、林晓";
        const QString adminsOfAdminBoard = "林晓、陈思远";

        dialog()->showAllPage();
        settle();
        dialog()->showTopicPage(notices);
        // Three boards are opened one after the other, each with other names, so the two steps
        // back can tell a restored header from one left standing.
        QCOMPARE(shownAdmins(), noticesAdmins);
        dialog()->showTopicPage(ideas);
        QCOMPARE(shownAdmins(), ideasAdmins);
        dialog()->showTopicPage(adminBoard);
        QCOMPARE(shownAdmins(), adminsOfAdminBoard);
        dialog()->goBack();
        QCOMPARE(forum()->getCurrentPage(), ForumKey::board(ideas));
        QCOMPARE(shownAdmins(), ideasAdmins);
        dialog()->goBack();
        QCOMPARE(forum()->getCurrentPage(), ForumKey::board(notices));
        QCOMPARE(shownAdmins(), noticesAdmins);

        // A board whose list now comes without administrators has no line for them on the way back either.
        QJsonObject bare{{"name", "公司公告"}, {"desc", ""}, {"photoid", "topicNotice"}, {"admin", QJsonArray()}};
        m_services.server.script(topicKey, Reply::json(QJsonObject{{"code", 0}, {"data", bare}}));
        auto* const view = dialog()->findChild<ForumWebView*>();
        view->refreshCurrentPage();
        settle();
        // Another board with names of its own comes in between, so that they would show if the way
        // back did not clear the line.
        dialog()->showTopicPage(ideas);
        QCOMPARE(shownAdmins(), ideasAdmins);
        dialog()->goBack();
        QCOMPARE(forum()->getCurrentPage(), ForumKey::board(notices));
        QCOMPARE(shownAdmins(), QString());

        // The board's own list brings its administrators back.
        view->refreshCurrentPage();
        settle();
        dialog()->showTopicPage(notices);
        QCOMPARE(shownAdmins(), noticesAdmins);
        dialog()->goBack();
    }

    void aBoardsHeaderShowsItsPictureAlsoWhenThatArrivesLater()
    {
        const auto shownPicture = [] {
            settle();
            return js("document.querySelector('#boardHeader .header-avatar').getAttribute('src')").toString();
        };
        // The pictures of the boards were fetched when their list first came.
        const QString adminPicture = FeedFiles::picturePath("topicCode");
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(adminPicture), patience);
        dialog()->showTopicPage(adminBoard);
        QCOMPARE(shownPicture(), FeedFiles::pageUrl(adminPicture));

        const QString otherPicture = FeedFiles::picturePath("topicNotice");
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(otherPicture), patience);
        // With the file gone, opening the board has to show the default picture and fetch its own
        // again.
        QVERIFY(QFile::remove(otherPicture));
        // Other pictures of the board's posts may be fetched too; all wait.
        m_services.server.script(downloadKey, Reply::usual().held(), standin::Server::always);
        QSignalSpy arrived(forum(), &ForumManager::signal_downTopicAvatarDone);
        dialog()->showTopicPage(otherBoard);
        QCOMPARE(shownPicture(), FeedFiles::pageUrl(FeedFiles::defaultTopicPicture()));
        // The request must have reached the server before the held answers are released.
        QTRY_VERIFY_WITH_TIMEOUT(!m_services.server.requests(downloadKey).isEmpty(), patience);

        m_services.server.release();
        QTRY_COMPARE_WITH_TIMEOUT(arrived.size(), 1, patience);
        // Reported as a success, for this board and with the path in the cache, which the header
        // then shows without the board being opened again.
        QCOMPARE(arrived.first(), (QVariantList{true, otherBoard, otherPicture}));
        QCOMPARE(shownPicture(), FeedFiles::pageUrl(otherPicture));
    }

private:
    // One server for the whole run. It is made with the test object and is thus there before
    // initTestCase opens the forum.
    TestServices m_services;
    QStringList m_firstBoards;
    // Filled in initTestCase and read by the test of the first show.
    int m_firstAdminQueries = 0;
};

MURMEL_TEST_MAIN(ForumWebViewTest)
#include "ForumWebViewTest.moc"
