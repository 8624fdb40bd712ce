/*
 * Puts one odd value at a time into an otherwise ordinary post, comment or notice, reads the reply
 * with the parsers, renders it with the moments and the forum templates and examines both web
 * pages. The data rows name the field and a loop inside the test runs through the values, so the
 * pages and their request logs live on from row to row. Requests are checked after each value.
 * Files written to disk are checked once, by the last test, against a list taken before the pages
 * were built; it relies on the rows having run first.
 */
#include "../pages-forum/ForumPageHarness.h"
#include "../pages/PageHarness.h"

#include "Forum/ForumValues.h"
#include "FuzzChecks.h"
#include "api/PostParsers.h"
#include "common/CommonFun.h"
#include "data/CUserInfo.h"
#include "data/JsonNode.h"
#include "feed/CommentValues.h"
#include "feed/NoticeValues.h"
#include "feed/PostValues.h"
#include "support/FeedRecords.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QWebFrame>

namespace {

// Relative to the working directory, so the test must be started in the folder that holds
// Resources. foreignRequest() accepts paths below the working directory, which covers what the
// templates load from there.
const QString templates = "Resources/Html/messageTemplate/";

/// Where a hostile value goes: a member of the post, of one of its parts, of a comment or of a notice.
enum class Place { Post, Picture, Praise, EmbeddedComment, Card, Comment, Notice };

// One data row of the test. cardKind is the number of the card whose info text holds the key, 1 to
// 5 in fields(); it stays 0 for the other places, and the row name then leaves it out.
struct Field
{
    Place place;
    QString key;
    int cardKind = 0;
};

// A key need not occur in the good records: "lat", "plink" or the "uid" of a notice are added when
// their turn comes. The comment keys are listed for two places because a comment reaches the pages
// both inside its post and from a reply of its own.
const QList<Field>& fields()
{
    static const QList<Field> all = [] {
        QList<Field> list;
        for (const char* key :
             {"_id",         "uid",     "nick",      "content",  "title",   "create",  "countComment", "readCount",
              "countPraise", "type",    "topicName", "topics",   "lat",     "lng",     "address",      "audited",
              "praiseFlag",  "essense", "info",      "pictures", "praises", "comments"})
            list.append({Place::Post, key});
        for (const char* key : {"photoid", "width", "height", "size"})
            list.append({Place::Picture, key});
        for (const char* key : {"uid", "nick"})
            list.append({Place::Praise, key});
        for (const char* key : {"_id", "uid", "nick", "comment", "replyUid", "replyNick", "replyCMTId", "create"}) {
            list.append({Place::EmbeddedComment, key});
            list.append({Place::Comment, key});
        }
        const QList<QPair<int, QStringList>> cards{
            {1, {"topicId", "name", "desc", "photoId", "partakeNum"}},
            {2, {"iServiceCode", "title", "content", "img", "hlink", "plink", "mlink"}},
            {3, {"id", "n", "sz", "du", "ro", "pid", "pn", "psz"}},
            {4, {"vid", "t", "n", "uid", "sm"}},
            {5, {"t", "img", "hlk"}},
        };
        for (const auto& [kind, keys] : cards) {
            for (const QString& key : keys)
                list.append({Place::Card, key, kind});
        }
        for (const char* key : {"_id", "statusId", "statusUid", "cmtId", "type", "from", "fnick", "uid", "nick",
                                "content", "comment", "create", "deleted", "statusType", "info", "picture"})
            list.append({Place::Notice, key});
        return list;
    }();
    return all;
}

/// Every value sets "window.hacked" if it ever runs as script.
const QList<QPair<const char*, QJsonValue>>& hostileValues()
{
    // Besides script, the values cover text that a later step could take for its own syntax, such
    // as template markers or the %1 of QString::arg, paths and addresses that could end up in a
    // file name or a request, and JSON types that a reader may not expect. The first part of each
    // pair appears in the failure message, next to the page.
    static const QList<QPair<const char*, QJsonValue>> values{
        {"script",
         "<script>window.hacked=1</script><img src=x onerror=\"window.hacked=1\"><svg/onload=window.hacked=1>"},
        {"quotes", "'\"><img src=x onerror=window.hacked=1>');window.hacked=1;//\" onmouseover=\"window.hacked=1"},
        {"placeholders", "@COMMENT_CONTENT@@UNITE_COLOR@@ID@@STATUSID@@NICKNAME@{{@1|@TITLE_NICKNAME@}}"},
        {"percent", "%1%2%L1 %n"},
        {"markup", "{{@x' onclick='window.hacked=1|y\"}}{{#a'#|b1}}javascript:window.hacked=1 www.a.cn/'\""},
        {"paths", "../../../../outside/x.jpg"},
        {"absolute path", "/etc/passwd"},
        {"windows path", "..\\..\\outside\\x"},
        {"other host", "http://evil.invalid/x.png"},
        {"file url", "file:///etc/passwd"},
        {"surrogates", QString::fromUtf16(u"\xd83d a\xde00 \xd83d\xde00 \x2028\x2029 \x0000")},
        {"100 KB", QString(100 * 1024, QChar(0x597d))},
        {"big number", 1e300},
        {"negative", -1},
        {"flag", true},
        {"object", QJsonObject{{"photoid", "../x"}, {"t", "<b>"}}},
        {"array", QJsonArray{"<b>", 1, QJsonObject{}}},
        {"null", QJsonValue()},
    };
    return values;
}

// The texts and the picture name derive from the id: "h1" gives the content "good h1" and the
// picture "ph1". initTestCase() stores a file under "ph1" and nothingLeavesTheProfile() looks for
// its download, so the three places have to change together.
QJsonObject goodPost(const QString& id)
{
    return {{"_id", id},
            {"uid", "7"},
            {"nick", "Tom"},
            {"content", "good " + id},
            {"title", "Title " + id},
            {"topics", QJsonArray{12}},
            {"topicName", "Cycling"},
            {"audited", 1},
            {"pictures", QJsonArray{QJsonObject{{"photoid", "p" + id}, {"width", 300}, {"height", 200}}}},
            {"praises", QJsonArray{QJsonObject{{"uid", "8"}, {"nick", "Ann"}}}},
            {"comments", QJsonArray{QJsonObject{{"_id", 3}, {"uid", "8"}, {"nick", "Ann"}, {"comment", "c"}}}}};
}

QJsonObject goodComment()
{
    return {{"_id", 3}, {"uid", "8"}, {"nick", "Ann"}, {"comment", "c"}, {"replyUid", "7"}, {"replyNick", "Tom"}};
}

// A notice that Ann, user 8, commented on a post of user 10001, who is the signed-in user set up
// in initTestCase().
QJsonObject goodNotice()
{
    return {{"_id", 1},
            {"statusId", 2},
            {"statusUid", "10001"},
            {"cmtId", 3},
            {"type", 1},
            {"from", "8"},
            {"fnick", "Ann"},
            {"content", "my post"},
            {"comment", "nice"},
            {"statusType", "1"},
            {"picture", QJsonObject{{"photoid", "n1"}}}};
}

// Kind 5 is served by the default branch. A new kind in fields() needs a case of its own here, or
// its keys would be added to the link card instead.
QJsonObject cardOf(int kind)
{
    switch (kind) {
    case 1:
        return {{"topicId", "t1"}, {"name", "News"}, {"desc", "D"}, {"photoId", "tp"}, {"partakeNum", 2}};
    case 2:
        return {{"iServiceCode", "s"}, {"title", "T"}, {"content", "C"}, {"img", "i"}, {"hlink", "http://a.cn"}};
    case 3:
        return {{"id", "v1"}, {"n", "clip.mp4"}, {"sz", 10}, {"du", 3}, {"ro", 0}, {"pid", "vp"}, {"pn", "vp.jpg"}};
    case 4:
        return {{"vid", "v"}, {"t", "Vote"}, {"n", "D"}, {"uid", "7"}, {"sm", 1}};
    default:
        return {{"t", "Link"}, {"img", "li"}, {"hlk", "http://a.cn/x"}};
    }
}

// Takes the object by value, so the caller's record stays as it was; a key that is absent is
// added.
QJsonObject withMember(QJsonObject object, const QString& key, const QJsonValue& value)
{
    object[key] = value;
    return object;
}

// Returns an array of just the changed first element, dropping the others. The array must hold at
// least one element, which is true of the lists in goodPost().
QJsonValue withFirst(const QJsonValue& array, const QString& key, const QJsonValue& value)
{
    return QJsonArray{withMember(array.toArray().first().toObject(), key, value)};
}

QString jsonText(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

/// What the readers make of the reply, as the controller would get it.
struct Records
{
    DynamicResponseData post;
    QList<DynamicResponseData> comments;
    DynamicResponseData notice;
};

// Changes a single field and leaves the rest of the three records good, so a failing check points
// to that field. All three are returned whichever was changed, which lets both pages show the same
// sequence in each round.
Records readRecords(const Field& field, const QJsonValue& value)
{
    QJsonObject post = goodPost("h1");
    QJsonObject comment = goodComment();
    QJsonObject notice = goodNotice();
    switch (field.place) {
    case Place::Post:
        post[field.key] = value;
        break;
    case Place::Picture:
        post["pictures"] = withFirst(post["pictures"], field.key, value);
        break;
    case Place::Praise:
        post["praises"] = withFirst(post["praises"], field.key, value);
        break;
    case Place::EmbeddedComment:
        post["comments"] = withFirst(post["comments"], field.key, value);
        break;
    case Place::Comment:
        comment[field.key] = value;
        break;
    case Place::Notice:
        notice[field.key] = value;
        break;
    case Place::Card:
        post["type"] = field.cardKind;
        // The info member is a string that itself contains JSON, so the value is encoded twice:
        // once in the card and once more with the record around it. The notice gets the same text,
        // with its kind as a string where the post has a number.
        post["info"] = jsonText(withMember(cardOf(field.cardKind), field.key, value));
        notice["statusType"] = QString::number(field.cardKind);
        notice["info"] = post["info"];
        break;
    }
    // Wraps the record as a service reply, for example {"statuses":[{...}]}, and goes through text
    // so that the value takes the parser's whole path. Text that does not parse becomes an empty
    // node rather than ending the test.
    const auto data = [](const QString& list, const QJsonObject& record) {
        QJsonObject reply;
        reply[list] = QJsonArray{record};
        return JsonNode::parse(jsonText(reply)).value_or(JsonNode());
    };
    Records records;
    // A parser may return an empty list for a value it cannot use. value(0) then yields a
    // default-constructed record, and the round goes on to render that.
    records.post = parseSquareList(data("statuses", post)).value(0);
    // Joins the comments of the separate reply with those the post brought along, so both ways of
    // reading a comment end up on the pages.
    records.comments = parseCommentContent(data("comments", comment)) + firstComments(records.post);
    records.notice = parseNoticeContent(data("notices", notice)).value(0);
    return records;
}

// Hidden has to be asked for, or a file with a leading dot would go unnoticed. System adds entries
// such as broken symbolic links. A folder that does not exist gives an empty list.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator entries(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (entries.hasNext())
        files << entries.next();
    return files;
}

/// The handlers that our own templates carry; any other "on…" attribute was put there by a value.
constexpr auto foreignHandlers = R"(
    Array.prototype.map.call(document.querySelectorAll('*'), (e) =>
        Array.prototype.filter.call(e.attributes, (a) => /^on/i.test(a.name)
            && !/^(showThisPic|showThisMenu|javascript:loadNoticePic|javascript:resizeImg)\(this\);?$/.test(a.value)
            && !/^this\.blur\(\)$/.test(a.value))
            .map((a) => e.tagName + ' ' + a.name + '=' + a.value).join()).join(''))";

} // namespace

// Lets QTest carry a Field through addColumn() and QFETCH. The macro has to stand at global scope,
// hence its place after the unnamed namespace.
Q_DECLARE_METATYPE(Field)

class HostileInputTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestHost::instance();
        m_profile = CommonFun::userInfo()->getUserDataPath();
        // The signed-in user has a head image of their own, as the client always gives one.
        const QString head = m_profile + "/head/10001.png";
        QVERIFY(QDir().mkpath(QFileInfo(head).path()));
        QFile headFile(head);
        QVERIFY(headFile.open(QIODevice::WriteOnly) && headFile.write(pngOfSize(40, 40)) > 0);
        headFile.close();
        // Static because the host's answer is only the address of this object, which must remain
        // valid after initTestCase() has returned.
        static ContactData self = makeContact("10001", "Me");
        VcardInfo card = self.getVcardInfo();
        card.setAvatarPath(head);
        self.setVcardInfo(card);
        TestHost::instance().answer(HostRequest::GetSelfInfo, addressOf(&self));
        TestHost::instance().answer(HostRequest::IsFriend, true);
        // The services would hand out a file under any of the names, so only the program keeps them in the profile.
        m_services.files.put("ph1", pngOfSize(300, 200));
        for (const auto& [name, value] : hostileValues()) {
            if (value.isString())
                m_services.files.put(value.toString(), pngOfSize(8, 8));
        }
        // Taken before either page exists, so whatever the pages and their downloads write later
        // counts as new. The working directory is included because a relative path would end up
        // there.
        m_filesBefore = filesBelow(QDir::homePath()) + filesBelow(QDir::currentPath());
        m_moments = std::make_unique<PageHarness>();
        m_moments->call("init");
        m_forum = std::make_unique<ForumPage>();
        // Has to come before load(): QtWebKit does not support changing the manager once the page
        // has used it, and requests made during loading would be missing from the log.
        m_forum->view().page()->setNetworkAccessManager(&m_forumRequests);
        QVERIFY(m_forum->load({900, 700}));
        m_forum->call("init");
    }

    void everyFieldTakesHostileValues_data()
    {
        QTest::addColumn<Field>("field");
        // Indexed by the number of the Place, so the order must follow the enum. With the card
        // number in between, the rows read like "card 1 topicId" or "praise uid".
        static const QStringList placeNames{"post", "picture", "praise", "embedded comment",
                                            "card", "comment", "notice"};
        for (const Field& field : fields()) {
            const QString name = placeNames.at(int(field.place)) + ' '
                                 + (field.cardKind ? QString::number(field.cardKind) + ' ' : QString()) + field.key;
            QTest::newRow(qPrintable(name)) << field;
        }
    }

    void everyFieldTakesHostileValues()
    {
        QFETCH(Field, field);
        for (const auto& [valueName, value] : hostileValues()) {
            const Records records = readRecords(field, value);
            // Marks the two good posts of this round, such as "good-17a" and "good-17b". The
            // number never repeats, so text left from an earlier round cannot satisfy the check,
            // and the letter after it keeps "good-1a" from matching "good-11a".
            const QString good = QString("good-%1").arg(++m_round);
            showOnMoments(records, good);
            showOnForum(records, good);
            // Gives queued events, such as those of an image that failed to load, a chance to run
            // before the pages are examined.
            QCoreApplication::processEvents();
            for (QWebFrame* frame : {m_moments->view().page()->mainFrame(), m_forum->frame()}) {
                const QString page = frame == m_forum->frame() ? "forum" : "moments";
                const QString where = page + ", " + valueName;
                QVERIFY2(frame->evaluateJavaScript("window.hacked === undefined").toBool(), qPrintable(where));
                // Lists the unexpected handlers as tag, name and value, and is empty if there are
                // none. The patterns match the whole attribute, so "showThisPic(this);" passes
                // while the same call with a further statement behind it is reported.
                const QString handlers = frame->evaluateJavaScript(foreignHandlers).toString();
                QVERIFY2(handlers.isEmpty(), qPrintable(where + ": " + handlers.left(300)));
                const QString text = frame->evaluateJavaScript("document.body.innerText").toString();
                // The good posts stand before and after the odd records. If a value left a tag
                // open, hid what follows or stopped the page's script, the second text would be
                // absent.
                QVERIFY2(text.contains(good + "a") && text.contains(good + "b"), qPrintable(where));
                RequestLog& log = frame == m_forum->frame() ? m_forumRequests : m_moments->requests();
                const Fault fault = foreignRequest(log.requested);
                QVERIFY2(!fault, qPrintable(where + ": " + fault.value_or(QString())));
                // Emptied after each check, so that a request reported in the next round is not
                // one already examined in this one.
                log.requested.clear();
            }
            // Nothing was clicked, so a call of the program came from a value that ran.
            QVERIFY2(m_moments->bridge().calls.isEmpty(), qPrintable(m_moments->bridge().calls.join(' ')));
            QVERIFY2(m_forum->bridge.calls.isEmpty(), qPrintable(m_forum->bridge.calls.join(' ')));
        }
        snapshot(QTest::currentDataTag());
    }

    void nothingLeavesTheProfile()
    {
        // Lets the paced download queues fetch what the rendering asked for.
        for (int turn = 0; turn < 200 && (hurryNextTimer(&m_downloads) || hurryNextTimer(&m_forumDownloads)); ++turn)
            QTest::qWait(50);
        QTest::qWait(200);
        // The logs were emptied after the last value, so they now hold what the pages asked for
        // later, for instance once a download had finished.
        for (const RequestLog* log : {&m_moments->requests(), &m_forumRequests}) {
            const Fault fault = foreignRequest(log->requested);
            QVERIFY2(!fault, qPrintable(fault.value_or(QString())));
        }
        // The web engine's media layer keeps a cache of its own in the home folder.
        const QString engineCache = QDir::homePath() + "/.cache/gstreamer-1.0/";
        // Monitoring records whose upload failed wait in the program's own data folder for the next process.
        const QString failedMonitoring =
            QStandardPaths::writableLocation(QStandardPaths::DataLocation) + "/FailMonitorLog/";
        // A file passes if it was there before the pages, lies in the profile or belongs to one of
        // the two folders named above. The slash added to the profile path keeps a neighbour such
        // as "10001-x" from passing for "10001".
        for (const QString& file : filesBelow(QDir::homePath()) + filesBelow(QDir::currentPath())) {
            QVERIFY2(m_filesBefore.contains(file) || file.startsWith(m_profile + '/') || file.startsWith(engineCache)
                         || file.startsWith(failedMonitoring),
                     qPrintable(file));
        }
        // The downloads did run, so that the check above has seen what they write.
        QVERIFY(QFileInfo::exists(m_profile + "/dynamic/ph1.jpg.256x256_100.jpg"));
        QVERIFY2(m_moments->scriptErrors().isEmpty(), qPrintable(m_moments->scriptErrors().join('\n')));
        QVERIFY2(m_forum->scripts().messages.isEmpty(), qPrintable(m_forum->scripts().messages.join('\n')));
    }

private:
    /// Pictures of both pages after the last value, when the environment names a folder for them.
    void snapshot(const QString& name)
    {
        // Reached only by rows in which all values passed, since a failed check leaves the test
        // function early. The folder must already exist, as save() does not create it.
        const QString folder = qEnvironmentVariable("MURMEL_PAGE_SNAPSHOTS");
        if (folder.isEmpty())
            return;
        m_moments->view().grab().save(QDir(folder).filePath("moments " + name + ".png"));
        m_forum->view().grab().save(QDir(folder).filePath("forum " + name + ".png"));
    }

    /// Only files of the application and of the profile may be asked for.
    Fault foreignRequest(const QList<QUrl>& requested) const
    {
        // Returns the first address that is not allowed, or nothing if all are. A scheme other
        // than file is refused whatever its path. The text is cut to 200 characters because a
        // value in it may be over 100,000 long.
        for (const QUrl& url : requested) {
            const QString path = QFileInfo(url.toLocalFile()).absoluteFilePath();
            if (!url.isLocalFile() || !(path.startsWith(QDir::currentPath() + '/') || path.startsWith(m_profile + '/')))
                return url.toString().left(200);
        }
        return std::nullopt;
    }

    // The order matters: comments are appended to a post by its status id, so the post has to be
    // on the page first, and the good posts must enclose everything else. Element ids join both
    // ids, so comment 3 of post "h1" becomes "h13".
    void showOnMoments(const Records& records, const QString& good)
    {
        PageHarness& page = *m_moments;
        page.call("init");
        page.callWithHtml(momentsPost(makePost("g1", good + "a")), "appendMessage", QString("g1"));
        page.callWithHtml(momentsPost(records.post), "appendMessage", records.post.getStatusId());
        for (const DynamicResponseData& comment : records.comments) {
            const QString statusId = records.post.getStatusId();
            page.callWithHtml(m_momentsComment
                                  .fill(commentValues(comment, statusId + comment.getCommentId(), statusId,
                                                      records.post.getUid(), m_momentsContext))
                                  .toString(),
                              "appendComment", statusId, false, statusId + comment.getCommentId(), false);
        }
        page.callWithHtml(m_momentsNotice.fill(noticeValues(records.notice, m_momentsContext)).toString(),
                          "appendMessage", noticeElementId(records.notice));
        page.callWithHtml(momentsPost(makePost("g2", good + "b")), "appendMessage", QString("g2"));
    }

    QString momentsPost(const DynamicResponseData& post)
    {
        return m_momentsContent
            .fill(postValues(post, post.getPraiseList(), TextForm::Shortened, m_momentsPictures, m_momentsContext))
            .toString();
    }

    void showOnForum(const Records& records, const QString& good)
    {
        ForumPage& page = *m_forum;
        page.call("init");
        page.append(forumPost(makePost("g1", good + "a")), "g1");
        page.append(forumPost(records.post), records.post.getStatusId());
        for (const DynamicResponseData& comment : records.comments) {
            const QString statusId = records.post.getStatusId();
            page.appendComment(statusId,
                               m_forumComment
                                   .fill(commentValues(comment, statusId + comment.getCommentId(), statusId,
                                                       records.post.getUid(), m_forumContext))
                                   .toString(),
                               statusId + comment.getCommentId());
        }
        // The forum's notice template takes the common values plus some of its own. Both sets have
        // to be in place before fill().
        TemplateValues notice = noticeValues(records.notice, m_forumContext);
        addForumNoticeValues(notice, records.notice, m_forumContext);
        page.append(m_forumNotice.fill(notice).toString(), noticeElementId(records.notice));
        page.append(forumPost(makePost("g2", good + "b")), "g2");
    }

    QString forumPost(const DynamicResponseData& post)
    {
        TemplateValues values =
            postValues(post, post.getPraiseList(), TextForm::Shortened, m_forumPictures, m_forumContext);
        // None of the odd values is "10001", so the changed post counts as someone else's even
        // when its uid is the field under test.
        addForumPostValues(values, post,
                           {.boardName = post.getTopicName(),
                            .isOwn = post.getUid() == "10001",
                            .isModerated = true,
                            .isOnOwnPage = false,
                            .isDetail = false});
        return m_forumContent.fill(values).toString();
    }

    TestServices m_services;
    FeedDownloads m_downloads{momentsOptions};
    FeedDownloads m_forumDownloads{forumOptions};
    // Built from the download queues, which must therefore be declared above: members are
    // constructed in the order of their declaration.
    RenderContext m_momentsContext{momentsOptions, {"#33af56", "#2c9a4b", "#33af56"}, m_downloads};
    RenderContext m_forumContext{forumOptions, {"#33af56", "#2c9a4b", "#3b6fb6"}, m_forumDownloads};
    HtmlTemplate m_momentsContent{templates + "Dynamic_content.html"};
    HtmlTemplate m_momentsComment{templates + "Dynamic_comment.html"};
    HtmlTemplate m_momentsNotice{templates + "Dynamic_notice.html"};
    HtmlTemplate m_momentsPictures{templates + "Dynamic_pic.html"};
    HtmlTemplate m_forumContent{templates + "Forum_content.html"};
    HtmlTemplate m_forumComment{templates + "Forum_comment.html"};
    HtmlTemplate m_forumNotice{templates + "Forum_notice.html"};
    HtmlTemplate m_forumPictures{templates + "Forum_pic.html"};
    // Declared before m_forum so that it is destroyed after it; the page keeps using this manager
    // for as long as it exists.
    RequestLog m_forumRequests;
    std::unique_ptr<PageHarness> m_moments;
    std::unique_ptr<ForumPage> m_forum;
    QString m_profile;
    QStringList m_filesBefore;
    int m_round = 0;
};

MURMEL_TEST_MAIN(HostileInputTest)

#include "HostileInputTest.moc"
