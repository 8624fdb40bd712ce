/*
 * Supplies the starting inputs for the fuzz targets and for the rows of kept cases. There is one
 * list for each kind of input: post markup, composer HTML and JSON replies. The seeds are varied
 * on purpose, since mutants begin from them and reach a branch more easily when a seed is already
 * near it. The kept-case test also runs each seed unchanged, so a new one must itself pass the
 * checks for its list.
 */
#include "FuzzSeeds.h"

QStringList markupSeeds()
{
    // Covers what a cut may split: links, references such as "&lt;" and "&#x1F600;", and an emoji
    // stored as a surrogate pair. "{{@|Ann}}" and "{{##|}}" leave out the id or the name, 300
    // characters before a link make a long text, and the last seed puts a link and a smiley inside
    // a mention's name.
    return {
        "plain text",
        "x\n\n\ny",
        "hi {{@123|Tom}} and {{@|Ann}} see {{#News#|abc123}}{{##|}}",
        "HTTP://a.cn/x?y=1&z b www.c.cn中文 ftp://d.cn/p;q",
        "a<b> &lt; & \"q\" 'r' /:smile: /:big-hello: 😀",
        QString(300, QChar(0x597d)) + "www.a.cn",
        "{{@1|www.a.cn /:smile:}}{{#http://a.cn#|2}} &#x1F600;&amp;",
    };
}

QStringList composerSeeds()
{
    // Varies how HTML may be written: attributes in either order, quoted one way, the other or not
    // at all, and a ">" inside an attribute. The "#" seed holds a topic broken by "<br>" and one
    // with a reference in its name.
    return {
        "hi <span jid='123' name=\"Tom\">@Tom</span>!",
        "a<div>b</div><div><br></div><div>c<br>d<br></div>",
        "<span jid='1' name='Tom'>@Tom&nbsp;and</span><span>a&nbsp;b</span>",
        "<span name='A&amp;B>' jid=1>@A&amp;B&gt;</span>",
        "<img src='a.png' id='/:smile:'><div>b<img src='photo.png'></div>",
        "#Old# #News# #a<br>#News# #R&amp;D#",
        "<!DOCTYPE HTML>\n<html><head><style>p { x: y; }\n</style></head><body>\n<p style=\"a\">a  b</p></body></html>",
    };
}

QStringList replySeeds()
{
    // One full post, shared by the list reply and the single reply below. In the raw string the \"
    // stays as written, so "info" and "address" are strings that themselves hold JSON text.
    const QString status = R"({"_id":5000000001,"uid":"u1","nick":"N","content":"c {{@1|a}}","title":"T",
        "create":1700000000123,"countComment":2,"readCount":30,"countPraise":4,"isForum":true,"essense":true,
        "praiseFlag":1,"topicName":"N","topics":[12,34],"type":5,"info":"{\"t\":\"link\",\"vid\":\"1\"}",
        "lat":30.5,"lng":120.25,"address":"{\"district\":\"D\",\"province\":\"P\",\"city\":\"C\"}","audited":1,
        "pictures":[{"photoid":"a","size":10,"width":3,"height":4}],"praises":[{"uid":"u2","nick":"B"}],
        "comments":[{"_id":7,"replyUid":"w","replyNick":"W","uid":"u1","nick":"A","comment":"x","create":5,
                     "replyCMTId":7}]})";
    // Each entry must be valid JSON once its parts are joined, with line breaks only between
    // tokens. checkReplyReaders returns no fault for text that it cannot parse, so a lost bracket
    // would go unnoticed while no reader ran on that seed.
    return {
        R"({"code":0,"data":{"statuses":[)" + status + R"(],"stickyStatuses":[)" + status + "]}}",
        R"({"code":0,"data":{"status":)" + status + R"(,"statusId":81,"cmtId":9,"createTime":12.5}})",
        R"({"code":0,"data":{"notices":[{"_id":1,"statusId":2,"statusUid":"o","cmtId":3,"type":4,"from":"f",
            "fnick":"F","uid":"u","nick":"U","content":"post","comment":"said","create":9,"deleted":true,
            "statusType":"4","info":"{\"vid\":\"17\"}","picture":{"photoid":"p"}}]}})",
        R"({"code":0,"data":{"classifyList":[{"_id":1,"name":"C","topicList":[{"_id":4,"name":"N","desc":"D",
            "photoid":"p","partakeNum":12,"recommended":1}]}],"topics":[{"_id":4,"name":"N","topicPic":6}]}})",
        R"({"code":0,"count":31,"result":[{"id":"v","code":1024,"voteTitle":"T","userId":7,"userName":"U",
            "partakeNum":3,"createTime":1700000000000,"endTime":1800000000000,"voteType":4,"sharingMode":true,
            "anonYmous":true,"sublist":[{"optionId":1,"title":"O","objectId":"p","selectNum":9,
            "totalPercentage":"50","optionSelect":1}],"subTime":1700000000000,"objectId":"p"}]})",
        R"({"totalCount":40,"favoriteList":[{"favoriteCode":1,"favoriteType":"webMessage","content":{"t":"x"}},
            {"favoriteCode":4,"favoriteType":"dynamicMessage","content":{"pictures":[{"photoid":"a"}]}},
            {"favoriteCode":5,"favoriteType":"chatMessage","content":{"body":"b","address":"{}"}}]})",
        R"({"location":{"orgId":"100","orgName":"O","children":{"org":[{"orgId":"A","parentId":"100",
            "children":{"emp":[{"userId":"e2","presence":[{"av":true,"show":"away","rsc":"pc"}]}]}}],
            "emp":[{"userId":"e1","nickName":"L","orgId":"100","employeeCode":"E1","duty":"D"}]}},
            "emp":[{"userId":"e1"}],"org":[{"orgId":"111"}]})",
        R"({"code":0,"data":{"count":7,"version":9,"rosterGroups":[{"groupId":"1","itemCount":5}],
            "userList":[{"userId":"u1","nickName":"","presenceList":[{"available":"true","show":"dnd"}]}],
            "labels":[{"labelId":"l","label":"x","label_from":"u"}],"userId":"u9","hasSendAddRequest":true}})",
    };
}
