// What only the forum puts into a post: its title, the marks and labels the reader may see, and the comment box.
#include "Forum/ForumValues.h"
#include "data/DynamicResponseData.h"
#include "feed/FeedDownloads.h"
#include "feed/FeedOptions.h"
#include "feed/RenderContext.h"
#include "feed/TemplateValues.h"
#include "support/TestMain.h"

namespace {

// Checks what addForumPostValues and addForumNoticeValues put into a set of template values, by
// filling a short piece of markup and comparing the text that comes out. A placeholder that got no
// value stays in the text as it was, so an expected string with a name between @ signs means that
// the value was not set. The tests of posts start from a setting with every flag off and turn on
// just what they are about.
ForumPostSetting anotherUsersPost()
{
    return {.boardName = "Board", .isOwn = false, .isModerated = false, .isOnOwnPage = false, .isDetail = false};
}

QString filled(const DynamicResponseData& post, const ForumPostSetting& setting, const QString& markup)
{
    // New values for each call, so a placeholder can be filled only by the post and setting given
    // here.
    TemplateValues values;
    addForumPostValues(values, post, setting);
    return values.fillIn(markup).toString();
}

} // namespace

class ForumValuesTest : public QObject
{
    Q_OBJECT

private slots:
    void aLongTitleIsShortenedToFortyCharacters_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        // The cut begins at 43 characters and not at 41: 42 stay whole, while 43 become the first
        // 40 and six dots. A title is thus not cut when the dots would take more room than the
        // characters they replace.
        QTest::newRow("42 stay whole") << QString(42, 'a') << QString(42, 'a');
        QTest::newRow("43 are cut") << QString(43, 'a') << QString(40, 'a') + "......";
        // It travels escaped, and is shown as it was typed.
        QTest::newRow("a reference") << "A&amp;B"
                                     << "A&amp;B";
    }

    void aLongTitleIsShortenedToFortyCharacters()
    {
        QFETCH(QString, title);
        QFETCH(QString, shown);
        DynamicResponseData post;
        post.setTitle(title);
        QCOMPARE(filled(post, anotherUsersPost(), "@CONTENT_SHOW_TITLE@"), shown);
    }

    void theAuditLabelConcernsOnlyTheAuthor_data()
    {
        QTest::addColumn<int>("audited");
        QTest::addColumn<bool>("isOwn");
        QTest::addColumn<bool>("onOwnPage");
        QTest::addColumn<QString>("label");
        // The three parts follow the order of the markup filled in the test: display, width and
        // text. The width goes with the text, 75 for a refusal and 55 for a post that waits.
        const QString refused = "display|75|" + QObject::tr("auditfailed");
        const QString waiting = "display|55|" + QObject::tr("toaudit");
        // Without a label just the display value is set. The width and the text keep their
        // placeholders, in a part that is hidden.
        const QString none = "none|@AUDITED_WIDTH@|@AUDITED_CHARACTER@";
        QTest::newRow("refused, own") << -1 << true << false << refused;
        QTest::newRow("waiting, own") << 0 << true << false << waiting;
        QTest::newRow("passed, own page") << 1 << false << true << none;
        // Either isOwn or isOnOwnPage is enough for the label; here the second alone brings it.
        // The status is -1 for refused, 0 for waiting and 1 for passed.
        QTest::newRow("refused, own page") << -1 << false << true << refused;
        QTest::newRow("waiting, someone else's") << 0 << false << false << none;
    }

    void theAuditLabelConcernsOnlyTheAuthor()
    {
        QFETCH(int, audited);
        QFETCH(bool, isOwn);
        QFETCH(bool, onOwnPage);
        QFETCH(QString, label);
        DynamicResponseData post;
        post.setAudited(audited);
        ForumPostSetting setting = anotherUsersPost();
        setting.isOwn = isOwn;
        setting.isOnOwnPage = onOwnPage;
        QCOMPARE(filled(post, setting, "@AUDITED_DISPLAY@|@AUDITED_WIDTH@|@AUDITED_CHARACTER@"), label);
    }

    void theAuthorAndTheBoardsAdministratorsGetTheOperations_data()
    {
        QTest::addColumn<bool>("isOwn");
        QTest::addColumn<bool>("isModerated");
        QTest::addColumn<QString>("shown");
        // One of the two flags is enough, so each row sets a single one and the last sets neither.
        QTest::newRow("own") << true << false << "display";
        QTest::newRow("administered board") << false << true << "display";
        QTest::newRow("anyone else") << false << false << "none";
    }

    void theAuthorAndTheBoardsAdministratorsGetTheOperations()
    {
        QFETCH(bool, isOwn);
        QFETCH(bool, isModerated);
        QFETCH(QString, shown);
        ForumPostSetting setting = anotherUsersPost();
        setting.isOwn = isOwn;
        setting.isModerated = isModerated;
        QCOMPARE(filled(DynamicResponseData(), setting, "@OPERATE_DISPLAY@"), shown);
    }

    void theCommentBoxFollowsTheViewAndTheCounts_data()
    {
        QTest::addColumn<bool>("detail");
        QTest::addColumn<int>("comments");
        QTest::addColumn<int>("praises");
        QTest::addColumn<QString>("box");
        // The parts are the comment bubble, the text area and the sofa. The detail shows the first
        // two whatever the counts are, and the sofa just while there is no comment.
        QTest::newRow("detail without comments") << true << 0 << 0 << "display|display|block";
        QTest::newRow("detail with comments") << true << 2 << 0 << "display|display|none";
        QTest::newRow("list, nothing yet") << false << 0 << 0 << "none|none|none";
        // In a list the bubble needs at least one praise or comment, and the text area stays
        // hidden even then.
        QTest::newRow("list, a praise") << false << 0 << 1 << "display|none|none";
        QTest::newRow("list, a comment") << false << 1 << 0 << "display|none|none";
    }

    void theCommentBoxFollowsTheViewAndTheCounts()
    {
        QFETCH(bool, detail);
        QFETCH(int, comments);
        QFETCH(int, praises);
        QFETCH(QString, box);
        DynamicResponseData post;
        post.setCountComment(comments);
        post.setCountPraise(praises);
        ForumPostSetting setting = anotherUsersPost();
        setting.isDetail = detail;
        QCOMPARE(filled(post, setting, "@BUBBLE_COMMENT_DISPLAY@|@textareacom_display@|@SOFA_DISPLAY@"), box);
    }

    void theMarksAndTheBoardNameAreShownAsTheyAre()
    {
        DynamicResponseData post;
        post.setStickDisplay(true);
        post.setTopics("12");
        ForumPostSetting setting = anotherUsersPost();
        // A name that looks like markup must come out escaped, as &lt;b&gt; behind the dot. The
        // essence mark was not set on the post, so its display is none.
        setting.boardName = "<b>";
        QCOMPARE(filled(post, setting, "@STICK_DISPLAY@|@BOUTIQUE_DISPLAY@|@TOPICAL_ID@|@PLATE_NAME_ADD_POINT@"),
                 QString("display|none|12|· &lt;b&gt;"));
    }

    void aNoticeShowsWhatItsSenderDid_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<QString>("shown");
        // An empty display value leaves the part visible. The praise shows its button, hides the
        // comment and sets no text for it.
        QTest::newRow("a praise") << "1" << false << "|none|@COMMENT_CONTENT@";
        QTest::newRow("a mention") << "2" << false << "none||" + QObject::tr("metionyou");
        // A deleted comment keeps the comment's place, whatever the notice was.
        QTest::newRow("a deleted comment") << "1" << true << "none|display|@COMMENT_CONTENT@";
    }

    void aNoticeShowsWhatItsSenderDid()
    {
        QFETCH(QString, type);
        QFETCH(bool, deleted);
        QFETCH(QString, shown);
        DynamicResponseData notice;
        notice.setNoticeType(type);
        notice.setDeleted(deleted);
        // The render context below is given these downloads, so they are made before it and live
        // until the test ends.
        FeedDownloads downloads(forumOptions);
        TemplateValues values;
        addForumNoticeValues(values, notice, {forumOptions, {}, downloads});
        QCOMPARE(values.fillIn("@PRAISE_BTN_DISPLAY@|@COMMENT_DISPLAY@|@COMMENT_CONTENT@").toString(), shown);
    }
};

MURMEL_TEST_MAIN(ForumValuesTest)
#include "ForumValuesTest.moc"
