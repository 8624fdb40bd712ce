/*
 * Checks how service accounts, message bodies, server messages and sequence ranges are read from
 * JSON, XML or plain text, and how some of them are written back. Most tests build a record with
 * body(), message() or node(), flatten its getters with listed() into one comma-separated line,
 * and compare that line as a whole. Several records are filled twice, which shows what a second
 * reading keeps, replaces or appends. initTestCase() has to run before the team notices, since
 * their wording depends on the host account's company code.
 */
#include "data/CServiceNumData.h"
#include "data/JsonLiterals.h"
#include "data/SeqRegionData.h"
#include "data/ServerMessageData.h"
#include "support/TestHost.h"
#include "support/TestMain.h"

namespace {

// The text passes through json() whatever its format, so a single quote or a backtick in XML or
// plain text is replaced too and can't be tested literally.
MessageBodyData body(const QString& text)
{
    MessageBodyData result;
    result.parseServiceBody(json(text));
    return result;
}

// Takes the members without their outer braces, so that a test can join a shared part with a
// varying one; the parts have to bring their own commas.
ServerMessageData message(const QString& members)
{
    ServerMessageData result;
    result.fromJson(node("{" + members + "}"));
    return result;
}

// Each value goes through QVariant, so a bool reads "true" or "false" and an unset value reads as
// nothing. Null and empty texts therefore look alike: two empty texts and a 0 give ",,0".
template <typename... Values>
QString listed(const Values&... values)
{
    // A braced list evaluates its elements from left to right, which keeps the line in the order
    // of the arguments.
    return QStringList{QVariant(values).toString()...}.join(u',');
}

} // namespace

// Each test fills records of its own; what they share is the host account that initTestCase()
// sets.
class ServiceRecordsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the tests. The rows of wordsVirtualTeamNotices_data() that
    // name "OWN" as 'cc' or 'ccc' mean the user's own company by it, and would get the wording for
    // foreign companies under another code.
    void initTestCase() { TestHost::instance().context().selfAccount()->setCompanyCode("OWN"); }

    void readsAnAccount()
    {
        CServiceNumData account;
        // 'isBindApp' is the number 1 while its neighbours are booleans, and the line expected
        // below has "true" for it: both forms must be read as a flag.
        account.fromJson(
            node("{'iServiceCode':'s','name':'N','description':'D','icon':'i','subType':2,'isBindApp':1,'isSub':false,"
                 "'isInteractive':true,'subject':'S','contactWay':'W','fold':true,'status':4,'version':3,"
                 "'channel':{'id':'c','name':'CN','welcome':'hi','photoName':'p','version':5,'agentOpenSession':true,"
                 "'workgroupList':[{'id':'','name':'G'}]}}"));
        QCOMPARE(listed(account.getIServiceCode(), account.getName(), account.getDescription(), account.getIcon(),
                        account.getSubType(), account.getIsBindApp(), account.getIsSub(), account.getIsInteractive(),
                        account.getSubject(), account.getContactWay(), account.getFold(), account.getStatus(),
                        account.getVersion()),
                 "s,N,D,i,2,true,false,true,S,W,true,4,3");

        const ServiceAgentInfo channel = account.getChannel();
        const ServiceWorkgroup group = channel.getWorkgroupList().value(0);
        // The group's "c" is the channel's id, since the group's own JSON has an empty 'id' and no
        // agent. 'agentCloseSession' is absent and reads as false, and the presence of the channel
        // object alone sets the 1.
        QCOMPARE(listed(channel.getId(), channel.getName(), channel.getWelcome(), channel.getPhotoName(),
                        channel.getVersion(), channel.getAgentCloseSession(), channel.getAgentOpenSession(),
                        channel.getHasChannel(), group.getAgentId(), group.getName()),
                 "c,CN,hi,p,5,false,true,1,c,G");

        CServiceNumData bare;
        bare.fromJson(node("{'channel':null,'menuList':[{'leaf':true}]}"));
        // A null channel counts as none, hence the 0. The missing version stays empty rather than
        // becoming 0, and a menu whose single node has no name leaves no menu JSON.
        QCOMPARE(listed(bare.getVersion(), bare.getMenuJson(), bare.getChannel().getHasChannel()), ",,0");
    }

    void theMenuDropsNamelessNodesAndGrows()
    {
        // Each of the named nodes carries something that must be ignored: "Open" is a leaf but has
        // a child, and "More" has a value though it is no leaf. The last node has no name at all.
        const QString menu =
            "[{'name':'Open','leaf':true,'type':2,'value':'v','pcLink':'pc','moLink':'mo','child':[{'name':'x'}]},"
            "{'name':'More','value':'ignored','child':[{'name':'a'},{},{'name':'b'}]},{}]";
        CServiceNumData account;
        account.fromJson(node("{'menuList':" + menu + "}"));
        // The stored JSON still has the nameless nodes; they are dropped only from the list of
        // items.
        COMPARE_JSON(account.getMenuJson(), menu);
        QCOMPARE(account.getMenuList().size(), 2);
        const ServiceMenuItem open = account.getMenuList().at(0);
        const ServiceMenuItem more = account.getMenuList().at(1);
        QCOMPARE(listed(open.getType(), open.getValue(), open.getPcLink(), open.getMoLink(), open.getChild().size()),
                 "2,v,pc,mo,0");
        // Three children less the nameless one leave 2, and the value "ignored" does not show.
        QCOMPARE(listed(more.getValue(), more.getChild().size()), ",2");

        account.setMenuJson(json(menu));
        account.setMenuJson("[broken");
        // Setting the JSON appends: two items from fromJson() and two from the first setMenuJson()
        // make 4. The broken text adds none and does not replace the stored JSON.
        QCOMPARE(account.getMenuList().size(), 4);
        QCOMPARE(account.getMenuJson(), json(menu));
    }

    void contentBecomesHtmlOnce_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("html");

        // Both blanks of a run turn into &nbsp;, whereas the single blank in
        // webAddressesBecomeLinks() stays a plain one.
        QTest::newRow("plain") << "<b>a  b</b>"
                               << "&lt;b&gt;a&nbsp;&nbsp;b&lt;/b&gt;";
        // A text that starts like JSON, or like XML in the next row, but can't be parsed is taken
        // as plain text and escaped from its first character.
        QTest::newRow("broken JSON") << "{<i>"
                                     << "{&lt;i&gt;";
        QTest::newRow("broken XML") << "<service>&"
                                    << "&lt;service&gt;&amp;";
        // The doubled backslash leaves the escape to the JSON parser, which makes it a real line
        // break; the HTML gets <br/> and keeps the break after it.
        QTest::newRow("text") << "{'tp':1,'c':'a&\\nb'}"
                              << "a&amp;<br/>\nb";
        // The type is a text here and a number in the other rows; both have to be understood.
        QTest::newRow("card") << "{'tp':'2','c':'<i>'}"
                              << "&lt;i&gt;";
        // The XML parser turns the entities back into "<i>", which is then escaped once. Escaping
        // the raw text would give "&amp;lt;i&amp;gt;".
        QTest::newRow("XML") << "<service><type>1</type><content>&lt;i&gt;</content></service>"
                             << "&lt;i&gt;";
        // Names from the JSON are escaped as well when they are put into a ready-made sentence.
        QTest::newRow("names") << "{'tp':30,'nn':'<i>','vtn':'A&B'}"
                               << "&lt;i&gt;同意加入A&amp;B。";
        // An array is no usable type, and without a type even a given 'c' yields no content.
        QTest::newRow("no type") << "{'tp':[1],'c':'a'}"
                                 << "";
    }

    void contentBecomesHtmlOnce()
    {
        QFETCH(QString, text);
        MessageBodyData parsed = body(text);
        QTEST(parsed.getContent(), "html");

        // A second body without a text of its own must leave the content alone. Escaping again
        // here would turn "&lt;" into "&amp;lt;".
        parsed.parseServiceBody(json("{'tp':3}"));
        QTEST(parsed.getContent(), "html");
    }

    void webAddressesBecomeLinks()
    {
        const QString html = body("see <http://example.org/?a=1&b=2>").getContent();
        QVERIFY2(html.startsWith("see &lt;<a "), qPrintable(html));
        // The link ends before the closing bracket, so the address is found before or apart from
        // the escaping, and "&" is escaped once in the shown text. The attributes of the link are
        // left open by checking only both ends.
        QVERIFY2(html.endsWith(">http://example.org/?a=1&amp;b=2</a>&gt;"), qPrintable(html));
    }

    void anArticleReadsAlikeFromJsonAndXml_data()
    {
        QTest::addColumn<QString>("text");

        QTest::newRow("JSON") << "{'tp':2,'t':'T','c':'C','img':'i','lb':'L','hlk':'h','plk':'p','mlk':'m',"
                                 "'items':[{},{'t':'T2','c':'C2','img':'i2','hlk':'h2','plk':'p2','mlk':'m2'}]}";
        // <other/> is no item and takes no place, while the empty <item/> does, so that the second
        // article has the same index in both formats.
        QTest::newRow("XML")
            << "<service><type>2</type><title>T</title><content>C</content><img>i</img><label>L</label>"
               "<hlink>h</hlink><plink>p</plink><mlink>m</mlink><sub><item/><other/><item><title>T2</title>"
               "<content>C2</content><img>i2</img><hlink>h2</hlink><plink>p2</plink><mlink>m2</mlink></item></sub></"
               "service>";
    }

    void anArticleReadsAlikeFromJsonAndXml()
    {
        QFETCH(QString, text);
        MessageBodyData article = body(text);
        article.setServiceContent("sc");

        QCOMPARE(article.getLabel(), "L");
        // Index 0 is the article itself, and its items follow from 1. This compares the exact
        // text: keys in alphabetical order, no label, and a line break at the end.
        QCOMPARE(serviceCardAt(article, 0).toCardJson(),
                 json("{'c':'C','hlk':'h','img':'i','mlk':'m','plk':'p','t':'T','tp':2}\n"));
        COMPARE_JSON(serviceCardAt(article, 2).toCardJson(),
                     "{'tp':2,'t':'T2','c':'C2','img':'i2','hlk':'h2','plk':'p2','mlk':'m2'}");
        // With two items the valid indexes are 0 to 2. One step outside on either side gives a
        // card that has the service content and nothing else.
        for (const int index : {-1, 3}) {
            const MessageBodyData card = serviceCardAt(article, index);
            QCOMPARE(listed(card.getServiceContent(), card.getType(), card.getTitle()), "sc,,");
        }

        article.parseServiceBody(json(text));
        // Parsing again appends its two items to the two that are there.
        QCOMPARE(article.getItems().size(), 4);
    }

    void readsFilesAndReferences()
    {
        MessageBodyData xml = body("{'tp':1,'t':'kept'}");
        // The title of a file body is not read, so the one from the earlier text message survives,
        // while the file's own members are taken over.
        xml.parseServiceBody("<service><type>3</type><title>new</title><fileName>f</fileName><objectId>o</"
                             "objectId><duration>4</duration></service>");
        QCOMPARE(xml.getTitle(), "kept");
        for (const MessageBodyData& file : {xml, body("{'tp':3,'fn':'f','obj':'o','du':4}")})
            QCOMPARE(listed(file.getFileName(), file.getObjectId(), file.getDuration()), "f,o,4");

        // Each key has a number of its own, so that two keys read into each other's place would
        // change the line.
        const MessageBodyData reference = body("{'tp':11,'at':'1','s':'2','ak':'3','rId':'4','r':'5'}");
        QCOMPARE(listed(reference.getAt(), reference.getS(), reference.getAk(), reference.getRId(), reference.getR()),
                 "1,2,3,4,5");
    }

    void wordsVirtualTeamNotices_data()
    {
        QTest::addColumn<QString>("members");
        QTest::addColumn<QString>("expected"); // the title, the link and the sentence

        // The members double as the row's name, so a failing row shows its input; they have to
        // differ from row to row for that.
        const auto add = [](const char* members, const char* expected) {
            QTest::newRow(members) << members << expected;
        };
        // Type 20 is an application when 'ccc' is the user's company and an invitation otherwise.
        // The link joins 'vti' and 'ccc': T1 and OWN give "T1^OWN".
        add("'tp':20,'ccc':'OWN'", "虚拟团队申请,T1^OWN,Cy申请创建Team。");
        // 'cec' follows the person's name in brackets; type 24 below does the same with the other
        // person's name.
        add("'tp':20,'ccc':'OWN','cec':'E'", "虚拟团队申请,T1^OWN,Cy(E)申请创建Team。");
        add("'tp':20,'ccc':'C9'", "虚拟团队邀请,T1^C9,CyCo的Cy邀请您企业的Pat加入Team。");
        // The two leading commas stand for an empty title and an empty link.
        add("'tp':21,'ccc':'OWN'", ",,您创建Team的申请已经被本企业管理员拒绝。");
        add("'tp':21", ",,您邀请PatCo的Pat加入Team的申请已经被该企业管理员拒绝。");
        add("'tp':22",
            ",,您邀请PatCo的Pat加入Team的申请已经被该企业管理员拒绝。虚拟团队必须由2个企业以上组成，Team创建失败！");
        // Type 23 has three wordings: 'cc' and 'ccc' both the own company, only 'cc', and only
        // 'ccc'.
        add("'tp':23,'cc':'OWN','ccc':'OWN'", ",,您创建Team的申请已经被本企业管理员审核通过。");
        add("'tp':23,'cc':'OWN'",
            ",,CyCo的Cy邀请您加入Team的申请已经被本企业管理员审核通过，快去通讯录-虚拟团队看看吧。");
        add("'tp':23,'ccc':'OWN'", ",,您邀请PatCo的Pat加入Team的申请已经被该企业管理员审核通过。");
        add("'tp':24,'cc':'OWN','cec':'E'", "虚拟团队邀请,T1^OWN,Pat(E)邀请您加入Team");
        add("'tp':24,'cc':'C9'", "虚拟团队邀请,T1^C9,PatCo的Pat邀请您加入Team");
        add("'tp':25,'cc':'OWN'", ",,您邀请Pat加入Team的申请已经被拒绝。");
        add("'tp':25", ",,您邀请PatCo的Pat加入Team的申请已经被拒绝。");
        add("'tp':26", ",,您已被移出Team");
        add("'tp':27", ",,PatCo的Pat退出了Team");
        add("'tp':28", ",,Team已解散！");
        add("'tp':29", ",,您已成功加入Team！");
        add("'tp':30", ",,Pat同意加入Team。");
        add("'tp':31", ",,Pat已将Team管理权限转移给您。");
    }

    void wordsVirtualTeamNotices()
    {
        QFETCH(QString, members);
        MessageBodyData notice;
        // Left-overs of an earlier body: the title must be replaced or emptied by each notice, and
        // the flag must be cleared.
        notice.setTitle("old");
        notice.setFd(true);
        notice.parseServiceBody(
            json("{'nn':'Pat','cn':'PatCo','vti':'T1','vtn':'Team','cr':'Cy','ccn':'CyCo'," + members + "}"));
        QTEST(listed(notice.getTitle(), notice.getHlink(), notice.getContent()), "expected");
        QVERIFY(!notice.getFd());
    }

    void serviceStateHasABusinessOnlyWithAServiceType()
    {
        const QString state = "{'srvType':1,'sc':'s','businessCode':'b','status':4}";
        MessageBodyData parsed;
        parsed.fromServiceStateJson(json(state));
        // Broken text changes nothing, so the state read before it is written back whole.
        parsed.fromServiceStateJson("broken");
        COMPARE_JSON(parsed.toServiceStateJson(), state);

        parsed.fromServiceStateJson(json("{'srvType':2}"));
        // An empty text, unlike a broken one, resets the type to 0. The service code stays, but
        // business code and status are no longer written.
        parsed.fromServiceStateJson({});
        COMPARE_JSON(parsed.toServiceStateJson(), "{'srvType':0,'sc':'s'}");

        QCOMPARE(listed(approvalStatusText("1"), approvalStatusText("4"), approvalStatusText("5")), "agreed,approved,");
    }

    void historyChatMessages()
    {
        // The same members go into each type, so a difference between the lines below comes from
        // the type alone. The text ends in a comma because more members are appended.
        const QString content = "'subtp':4,'bd':'text','sc':'s','bar':true,'ats':'a','arc':6,'tn':'TN',";
        const auto chat = message(content
                                  + "'tp':1,'sid':'S','ctr':'u','ctrRsc':'pc','ct':1700000000000,'ctrNn':'N','seq':"
                                    "5000000000,'mid':'m','fm':2");
        // The time and the sequence number are both beyond 32 bits and must come through
        // unshortened.
        QCOMPARE(listed(chat.getTp(), chat.getSid(), chat.getCtr(), chat.getCtrRsc(), chat.getCt(), chat.getCtrNn(),
                        chat.getSeq(), chat.getMid(), chat.getFm()),
                 "1,S,u,pc,1700000000000,N,5000000000,m,2");

        const auto details = [&](const QString& members) {
            const auto read = message(content + members);
            return listed(read.getSubtp(), read.getBd(), read.getBody().getServiceContent(), read.getBar(),
                          read.getAts(), read.getArc(), read.getTn(), read.getGroupNotice().getType());
        };
        QCOMPARE(details("'tp':1"), "4,text,s,true,,0,,");
        QCOMPARE(details("'tp':2"), "4,text,,false,a,6,,");
        // 'tn' was there in the line above too, but it counts only together with 'tid'.
        QCOMPARE(details("'tp':2,'tid':7"), "4,text,,false,a,6,TN,");
        // With 'fw' a type of the group notice range is read as a chat text and yields no notice;
        // 103 without it, in the next line, is the reverse.
        QCOMPARE(details("'tp':101,'fw':true"), "4,text,s,false,,0,,");
        QCOMPARE(details("'tp':103"), "0,,,false,,0,,103");
        QCOMPARE(details("'tp':303"), "4,text,,false,,0,,");
        QCOMPARE(details("'tp':304"), "0,,,false,,0,,");

        const auto service = message("'tp':3,'sc':'s','fd':true,'tt':'T','srv':1,'bc':'b','st':2").getBody();
        QCOMPARE(listed(service.getFd(), service.getTitle()), "true,T");
        COMPARE_JSON(service.toServiceStateJson(), "{'srvType':1,'sc':'s','businessCode':'b','status':2}");
    }

    void historyGroupNoticesReadOnlyTheirOwnKeys()
    {
        // All keys are present for each type, so whatever turns up in a summary is exactly what
        // that type reads. The open 'tp' at the end takes the number from the loop.
        const QString keys =
            "'sys':true,'in':true,'qr':true,'vld':true,'wm':true,'quitId':'a','quitNick':'b','subject':'c',"
            "'trId':'d','trNick':'e','shareId':'f','shareNick':'g',"
            "'invitee':[{'id':'1','n':'N','p':'P','s':true},{'id':''},{'id':'2','s':'7'}],'tp':";
        QStringList summaries;
        for (int type = 101; type <= 109; ++type) {
            const GroupNoticeData notice = message(keys + QString::number(type)).getGroupNotice();
            QString summary = notice.getQuitId() + notice.getQuitNick() + notice.getSubject() + notice.getTrId()
                              + notice.getTrNick() + notice.getShareId() + notice.getShareNick();
            for (const bool flag : {notice.getSys(), notice.getIn(), notice.getQr(), notice.getVld(), notice.getWm()})
                summary += flag ? u'+' : u'-';
            // For type 101 this adds "1NP1" for the first person, nothing for the one with an
            // empty id, and "20" for the last, whose text "7" is no set flag.
            for (const SubMessageData& person : notice.getInvitees())
                summary += person.getId() + person.getN() + person.getP() + QString::number(person.getS());
            summaries.append(summary);
        }
        QCOMPARE(summaries, QStringList({"++---1NP120", "ab-----", "-----", "c-----", "de-----", "fg-----1NP120",
                                         "--+--", "---+-", "----+"}));
    }

    void historyAgentEvents()
    {
        // As with the notices, each event carries all the members. The expected lines start with
        // the kind, which is the type less 201, and show that only 202 reads the workgroup's name,
        // 203 'clt', and 204 both 'cdown' and 'idle'.
        const auto event = [](const QString& type) {
            const auto read = message("'agtId':'A','wgN':'W','uv':{'id':'u','n':'U'},'av':{'id':'v','n':'V'},'clt':5,'"
                                      "cdown':6,'idle':7,'tp':"
                                      + type)
                                  .getAgentEvent();
            return listed(read.getKind(),
                          read.getAgtId() + read.getWgN() + read.getUvId() + read.getUvN() + read.getAvId()
                              + read.getAvN(),
                          read.getClt(), read.getCdown(), read.getIdle());
        };
        QCOMPARE(event("201"), "0,AuUvV,0,0,0");
        QCOMPARE(event("202"), "1,AWuUvV,0,0,0");
        QCOMPARE(event("203"), "2,A,5,0,0");
        QCOMPARE(event("204"), "3,A,0,6,7");
    }

    void sequenceRanges()
    {
        QCOMPARE(seqRegionsToString({{5, 5}, {10, 20}}), "5,10-20");

        QList<SeqRegionData> ranges;
        appendSeqRegions(ranges, {});
        QCOMPARE(seqRegionsToString(ranges), "");
        appendSeqRegions(ranges, " 7 ,3-9,,3-x,1-2-3");
        // Blanks around a number are dropped. The empty piece, "3-x" and "1-2-3" each become {0,
        // 0} rather than vanish, so pieces and ranges keep the same count; only a wholly empty
        // text adds nothing.
        QCOMPARE(ranges, QList<SeqRegionData>({{7, 7}, {3, 9}, {0, 0}, {0, 0}, {0, 0}}));

        // A range is invalid when unset or when it runs backwards; a single number is a valid
        // range of one.
        QVERIFY(SeqRegionData().isInvalid() && SeqRegionData(9, 3).isInvalid() && !SeqRegionData(4).isInvalid());
    }
};

MURMEL_TEST_MAIN(ServiceRecordsTest)

#include "ServiceRecordsTest.moc"
