// The shipped moments page and templates in the real page object, against the stand-in services: every view
// renders and pages on, back restores, and other people's words stay words.
#include "MomentsFixture.h"
#include "dynamic/DynamicDialog.h"
#include "dynamic/MomentsKey.h"
#include "support/FeedRecords.h"
#include "support/Files.h"
#include "support/TestMain.h"

#include <QDirIterator>
#include <QJsonObject>
#include <QLabel>
#include <QTranslator>

using namespace moments;
using standin::Reply;

namespace {

const QString squareKey = "/dynamic/getSquareList";
const QString hotKey = "/dynamic/getHotStatus";
const QString timelineKey = "/dynamic/homeTimeline";
const QString userKey = "/dynamic/getdynamic";
const QString topicKey = "/dynamic/gettopicdynamic";
const QString noticesKey = "/dynamic/getnoticecontent";
const QString detailKey = "/dynamic/showbyid";

/// Counts what a page may never hold of its posts: scripts, script addresses and handlers other than the one that
/// the post markup gives its own links.
const QString activeParts =
    "(function () {"
    "    let count = document.querySelectorAll('script:not([src])').length;"
    "    const all = document.getElementsByTagName('*');"
    "    for (let i = 0; i < all.length; ++i) {"
    "        const attributes = all[i].attributes;"
    "        for (let j = 0; j < attributes.length; ++j) {"
    "            const name = attributes[j].name, value = attributes[j].value;"
    "            if ((/^on/i.test(name) && value !== 'this.blur()') || /^\\s*javascript:/i.test(value))"
    "                ++count;"
    "        }"
    "    }"
    "    return count;"
    "})()";

const QString visibleItems = "document.querySelectorAll('.feed-view:not(.is-hidden) .feed-item').length";

DynamicDialog* page()
{
    return DynamicDialog::instance();
}

Reply answer(const QJsonObject& data)
{
    return Reply::json(QJsonObject{{"code", 0}, {"data", data}});
}

QJsonObject post(int id, const QString& text = "post")
{
    return {{"_id", id}, {"uid", "7"}, {"nick", "Tom"}, {"content", text}, {"create", 1700000000000.0}};
}

QJsonObject posts(int firstId, int count)
{
    QJsonArray list;
    for (int id = firstId; id < firstId + count; ++id)
        list.append(post(id, QStringLiteral("post number %1 with some words").arg(id)));
    return {{"statuses", list}};
}

QJsonObject notices(int firstId, int count)
{
    QJsonArray list;
    for (int id = firstId; id < firstId + count; ++id)
        list.append(QJsonObject{
            {"_id", id}, {"statusId", 1}, {"statusUid", "10001"}, {"from", "7"}, {"fnick", "Tom"}, {"type", 2}});
    return {{"notices", list}};
}

/// Saves what the page object shows when the variable names a folder, for a person to look at.
void look(const QString& name)
{
    const QString folder = qEnvironmentVariable("MURMEL_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QTest::qWait(300);
    page()->grab().save(folder + '/' + name + ".png");
}

QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator walk(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (walk.hasNext())
        files << walk.next();
    return files;
}

} // namespace

class MomentsJourneysTest : public QObject
{
    Q_OBJECT

    void serve(const QString& key, const Reply& reply) { m_services.server.script(key, reply); }

    int requestCount(const QString& key) const
    {
        settle();
        return m_services.server.requests(key).size();
    }

    QStringList sent(const QString& key, const QByteArray& field) const { return sentFields(m_services, key, field); }

private slots:
    void initTestCase()
    {
        introduceSelf();
        TestHost::instance().setOnline(true);
        // The host's catalogue supplies the wording.
        QVERIFY(m_words.load("translations/murmel_zh_CN.qm"));
        QCoreApplication::installTranslator(&m_words);
        // The page is installed with the host into the user's message folder.
        QVERIFY(CommonFun::copyDirectory(QDir("index"),
                                         QDir(CommonFun::userInfo()->getMsgFileAbsolutePath() + "/index"), true));
        page()->resize(939, 655);
        page()->show();
    }

    void init() { m_services.server.reset(); }

    void everyListRendersAndPagesOn_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QByteArray>("pagingField");
        QTest::addColumn<QString>("nextPage");
        QTest::newRow("square") << squareKey << "square" << QByteArray("lastId") << "20";
        QTest::newRow("hot") << hotKey << "hot" << QByteArray("offset") << "20";
        QTest::newRow("timeline") << timelineKey << "timeline" << QByteArray("lastId") << "20";
        QTest::newRow("user") << userKey << "user" << QByteArray("lastId") << "20";
        QTest::newRow("topic") << topicKey << "topic" << QByteArray("lastId") << "20";
        QTest::newRow("notices") << noticesKey << "notices" << QByteArray("lastId") << "20";
    }

    void everyListRendersAndPagesOn()
    {
        QFETCH(QString, key);
        QFETCH(QString, view);
        QFETCH(QByteArray, pagingField);
        QFETCH(QString, nextPage);
        const QJsonObject firstPage = key == noticesKey ? notices(1, 20) : posts(1, 20);
        serve(key, answer(firstPage));
        if (view == "square")
            page()->slot_getSquareList();
        else if (view == "hot")
            page()->slot_HotSortSquarelist();
        else if (view == "timeline")
            page()->slot_showMoments();
        else if (view == "user")
            page()->slot_showFriendDynamic("7", "Tom");
        else if (view == "topic")
            page()->slot_showShareTopic("t1", "News");
        else
            page()->slot_showNoticePage();
        settle();
        QTRY_COMPARE(evaluate(visibleItems).toInt(), 20);
        look(view);

        serve(key, answer(key == noticesKey ? notices(21, 3) : posts(21, 3)));
        evaluate("window.scrollTo(0, document.body.scrollHeight)");
        QTRY_COMPARE_WITH_TIMEOUT(requestCount(key), 2, patience);
        QCOMPARE(sent(key, pagingField).last(), nextPage);
        QTRY_COMPARE(evaluate(visibleItems).toInt(), 23);
    }

    void aPostInDetailRendersWithItsComments()
    {
        QJsonObject detail = post(5, "one post alone");
        detail["countComment"] = 2;
        // The service names a comment's writer as the one who replies.
        const auto comment = [](int id, const QString& writer, const QString& text) {
            return QJsonObject{
                {"_id", id}, {"replyUid", writer}, {"replyNick", writer}, {"replyCMTId", 0}, {"comment", text}};
        };
        detail["comments"] = QJsonArray{comment(51, "Ann", "first"), comment(52, "Bob", "second")};
        serve(detailKey, answer(detail));
        page()->enterPage(MomentsKey::detail("5", "7"));
        page()->slot_showDynamicDetail("5", "7");
        settle();
        QTRY_COMPARE(evaluate(visibleItems).toInt(), 1);
        QTRY_VERIFY(evaluate("document.body.textContent").toString().contains("Bob：second"));
        look("detail");
    }

    void backRestoresEachViewWithoutARequest()
    {
        serve(squareKey, answer(posts(1, 20)));
        page()->slot_getSquareList();
        settle();
        QTRY_COMPARE(evaluate(visibleItems).toInt(), 20);
        evaluate("window.scrollTo(0, 300)");
        serve(userKey, answer(posts(30, 2)));
        page()->slot_showFriendDynamic("7", "Tom");
        settle();
        serve(topicKey, answer(posts(40, 3)));
        page()->slot_showShareTopic("t1", "News");
        settle();
        QTRY_COMPARE(evaluate(visibleItems).toInt(), 3);
        const int requests = m_services.server.requests().size();

        page()->goBack();
        QCOMPARE(evaluate(visibleItems).toInt(), 2);
        page()->goBack();
        QCOMPARE(evaluate(visibleItems).toInt(), 20);
        QCOMPARE(evaluate("window.pageYOffset").toInt(), 300);
        QCOMPARE(m_services.server.requests().size(), requests);
        look("back");
    }

    void othersWordsStayWords_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::newRow("nick closes the attribute") << "nick"
                                                   << "\"><img src=x onerror=\"window.pwned=1\">";
        QTest::newRow("nick as a placeholder") << "nick"
                                               << "@COMMENT_CONTENT@@DYNAMIC_CONTENT@";
        QTest::newRow("nick closes the script") << "nick"
                                                << "');window.pwned=1;//\\";
        QTest::newRow("script in text") << "content"
                                        << "<script>window.pwned=1</script>";
        QTest::newRow("handler in text") << "content"
                                         << "<img src=x onerror=window.pwned=1>";
        QTest::newRow("mention's name") << "content"
                                        << "{{@7|\"><b onclick=x>Tom}} hi";
        QTest::newRow("topic's name") << "content"
                                      << "{{#\"onmouseover=\"x#|t1}} hi";
        QTest::newRow("script address") << "content"
                                        << "javascript:window.pwned=1";
        QTest::newRow("address with a quote") << "content"
                                              << "http://a.invalid/\"onmouseover=\"x";
        // Ids of posts are read as numbers, so only those of users and topics can carry words.
        QTest::newRow("topic id") << "content"
                                  << "{{#News#|t1\"onmouseover=\"x}} {{#News#|t1'onmouseover='x}}";
        QTest::newRow("user id") << "uid"
                                 << "7\"><svg onload=window.pwned=1>";
        QTest::newRow("picture id") << "picture"
                                    << "../../../../escaped";
    }

    void othersWordsStayWords()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        const QString home = QDir::homePath();
        const QStringList filesBefore = filesBelow(home);
        QJsonObject hostile = post(1);
        if (field == "picture")
            hostile["pictures"] = QJsonArray{QJsonObject{{"photoid", value}, {"width", 10}, {"height", 10}}};
        else
            hostile[field] = value;
        QJsonObject other = post(2);
        other["comments"] = QJsonArray{
            QJsonObject{{"_id", 9}, {"uid", "8"}, {"nick", hostile["nick"]}, {"comment", hostile["content"]}}};
        serve(squareKey, answer({{"statuses", QJsonArray{hostile, other}}}));
        page()->slot_getSquareList();
        settle();
        QTRY_COMPARE(evaluate(visibleItems).toInt(), 2);

        QCOMPARE(evaluate("typeof window.pwned").toString(), "undefined");
        QCOMPARE(evaluate(activeParts).toInt(), 0);
        for (const QString& file : filesBelow(home)) {
            if (!filesBefore.contains(file))
                QVERIFY2(!file.contains("escaped"), qPrintable(file));
        }
        if (field == "nick")
            QVERIFY(evaluate("document.body.textContent").toString().contains(value));
    }

private:
    TestServices m_services;
    QTranslator m_words;
};

MURMEL_TEST_MAIN(MomentsJourneysTest)

#include "MomentsJourneysTest.moc"
