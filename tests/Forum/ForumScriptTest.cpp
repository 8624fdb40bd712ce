// The calls into the forum page, letter for letter as its functions are known by.
#include "Forum/ForumScript.h"
#include "support/TestMain.h"

#include <QTest>

// Checks the exact text of the JavaScript calls that forumScript builds from a function name and a
// mixed list of arguments. Each comparison holds a whole call, so one changed separator, quote or
// digit fails it. Strings and booleans come out in single quotes, a boolean as '1' or '0', while a
// ScriptLiteral comes out as a bare number.
class ForumScriptTest : public QObject
{
    Q_OBJECT

private slots:
    void eachFunctionKeepsItsOwnSeparator()
    {
        // Between the arguments of these, a comma and a space.
        QCOMPARE(forumScript("showMoreCommentBtn", "s1", false), "showMoreCommentBtn('s1', '0')");
        QCOMPARE(forumScript("showDynamicDetailBtn", "s1", true), "showDynamicDetailBtn('s1', '1')");
        QCOMPARE(forumScript("refreshPic", "p1", "file:///a.jpg"), "refreshPic('p1', 'file:///a.jpg')");
        // ScriptLiteral::Zero gives 0 without quotes, where false gives '0'. JavaScript takes the
        // number as false and the non-empty string as true, so the two must not be exchanged.
        QCOMPARE(forumScript("showOrCancelBoutique", ScriptLiteral::Zero, "s1"), "showOrCancelBoutique(0, 's1')");
        QCOMPARE(forumScript("setHeaderSpaceDisplay", ScriptLiteral::Zero, "", "", ""),
                 "setHeaderSpaceDisplay(0, '', '', '')");
        // The caller's argument type decides the quoting: the same function gets a bare 0 above
        // and a quoted '1' here.
        QCOMPARE(forumScript("setHeaderSpaceDisplay", true, "u", "Ann", "hi"),
                 "setHeaderSpaceDisplay('1', 'u', 'Ann', 'hi')");
        QCOMPARE(forumScript("setTopicalHeaderSpaceDisplay", ScriptLiteral::One, "B", "3", "u", "d", "12"),
                 "setTopicalHeaderSpaceDisplay(1, 'B', '3', 'u', 'd', '12')");

        // Between the arguments of the others, a comma alone.
        QCOMPARE(forumScript("updatePraise", false, "s1", ""), "updatePraise('0','s1','')");
        QCOMPARE(forumScript("showInfo", true, "t"), "showInfo('1','t')");
        QCOMPARE(forumScript("changSkin", "#1", "#2", "#3"), "changSkin('#1','#2','#3')");
        QCOMPARE(forumScript("setTitleNew", "n", "", "p"), "setTitleNew('n','','p')");
        QCOMPARE(forumScript("appendComment", "s1", false, "s1c1", true), "appendComment('s1','0','s1c1','1')");
        QCOMPARE(forumScript("refreshHead", "7", "file:///h.jpg"), "refreshHead('7','file:///h.jpg')");
        // Characters outside ASCII go into the call as they are.
        QCOMPARE(forumScript("addEmotion", "s1", "[笑]", "file:///e.gif"), "addEmotion('s1','[笑]','file:///e.gif')");
    }
};

MURMEL_TEST_MAIN(ForumScriptTest)
#include "ForumScriptTest.moc"
