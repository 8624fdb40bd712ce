/*
 * Feeds malformed and ill-typed input to the chat bodies, share records and node readers, and
 * checks that they return and that the bodies refuse texts which are not JSON objects. The data
 * function marks a text as a record or not; the test then gives it to the text readers and, parsed
 * into a JsonNode, to the node readers. Record texts go round again with type keys added, since
 * some readers choose by type what they read. The remaining tests pin how a JsonNode converts
 * single values and what becomes of service XML that is nested too deeply.
 */
#include "data/CServiceNumData.h"
#include "data/FavoriteData.h"
#include "data/HttpResponseData.h"
#include "data/ServerMessageData.h"
#include "data/chat/AudioBody.h"
#include "data/chat/FileBody.h"
#include "data/chat/FileRefBody.h"
#include "data/chat/FileTextBody.h"
#include "data/chat/FileUserBody.h"
#include "data/chat/IdDescriptionBody.h"
#include "data/chat/IdNameBody.h"
#include "data/chat/LinkBody.h"
#include "data/chat/ListNoticeBody.h"
#include "data/chat/LocationBody.h"
#include "data/chat/MergedMessageBody.h"
#include "data/chat/ReferenceBody.h"
#include "data/chat/RequestBody.h"
#include "data/chat/RichTextBody.h"
#include "data/chat/VideoBody.h"
#include "data/chat/VoteBody.h"
#include "support/TestHost.h"
#include "support/TestMain.h"

namespace {

constexpr int absurdDepth = 5000;

// An object with the same value under the keys of every reader, apart from those that select what is read.
QString everyKeyHolding(const QString& value)
{
    // The keys tp, favoriteType and content are left out, because everyReaderSurvives adds them
    // itself. The literals are joined into one, so the space that ends a line keeps its last key
    // apart from the next.
    const QString keys =
        "t n id fid uid vid sz du ro psz sm sys st la lo w h img us hsy tt subMsgs subtp ct bd code data "
        "isBrimo url name icon subType isSub menuList channel version favoriteCode createTime lat create "
        "address pictures body type c items at srvType sc status seq fm arc tid srv invitee uv cdown vtn";
    // The value goes in unquoted and so has to be valid JSON itself: "x" with its quotes gives
    // {"t":"x","n":"x",...}.
    QStringList members;
    for (const QString& key : keys.split(u' '))
        members.append(u'"' + key + "\":" + value);
    return u'{' + members.join(u',') + u'}';
}

template <typename... Bodies>
int countParsed(const QString& text)
{
    // Adding does not stop at a refusal as && would, so the later bodies are tried too. An empty
    // list of bodies does not compile.
    return (int{Bodies().parseJson(text)} + ...);
}

// Callers name the Records and Input is deduced. What fromJson returns is dropped: the point is
// that the call comes back.
template <typename... Records, typename Input>
void readAll(const Input& input)
{
    (Records().fromJson(input), ...);
}

// Nothing is compared here; a crash or a hang is what makes the test fail.
void passThroughTextReaders(const QString& text)
{
    readAll<TopicShareData, ServiceCardData, VideoShareData, VoteShareData, LinkShareData>(text);
    FavoriteData().setServiceMessageJson(text);
    CServiceNumData().setMenuJson(text);
    MessageBodyData().parseServiceJson(text);
    MessageBodyData().fromServiceStateJson(text);

    MergedMessageBody merged;
    merged.parseJson(text);
    // The text also goes in one level deeper, as the body of a single item, and the preview is
    // asked for under both sub types.
    for (const int subType : {MergedMessageItem::Text, MergedMessageItem::RichText}) {
        MergedMessageItem item;
        item.setSubType(subType);
        item.setBody(text);
        merged.setItems({item});
        merged.getPreviewItems();
    }
}

void passThroughNodeReaders(const JsonNode& node)
{
    readAll<FavoriteData, CServiceNumData, ServiceAgentInfo, ServiceMenuItem, ServerMessageData, SubMessageData>(node);
}

} // namespace

class BrokenInputTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestHost::instance(); }

    void everyReaderSurvives_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isRecord");

        QTest::newRow("empty") << "" << false;
        QTest::newRow("not JSON") << "<html>" << false;
        QTest::newRow("cut off") << "{\"t\":\"a" << false;
        QTest::newRow("array") << "[]" << false;
        QTest::newRow("number") << "123" << false;
        // Valid JSON, but 5000 levels deep: the expected result is a refusal, the same as for text
        // that is not JSON.
        QTest::newRow("deep arrays") << QString("[").repeated(absurdDepth) + QString("]").repeated(absurdDepth)
                                     << false;
        QTest::newRow("deep objects") << QString("{\"t\":").repeated(absurdDepth) + "1"
                                             + QString("}").repeated(absurdDepth)
                                      << false;
        QTest::newRow("texts") << everyKeyHolding("\"x\"") << true;
        QTest::newRow("arrays") << everyKeyHolding("[1,\"x\",[],null]") << true;
        // Two levels with the full set of keys, so that a reader which descends into a nested
        // object finds its keys there as well.
        QTest::newRow("objects") << everyKeyHolding(everyKeyHolding("{\"a\":1}")) << true;
        QTest::newRow("lists of objects") << everyKeyHolding(u'[' + everyKeyHolding("[1]") + u']') << true;
        // The largest unsigned 64-bit number, which a signed one cannot hold. The real in the next
        // row is beyond the integer types altogether.
        QTest::newRow("huge integers") << everyKeyHolding("18446744073709551615") << true;
        QTest::newRow("huge reals") << everyKeyHolding("-1e300") << true;
    }

    void everyReaderSurvives()
    {
        QFETCH(QString, text);
        QFETCH(bool, isRecord);

        const int parsedBodies =
            countParsed<TextBody, RichTextBody, PictureBody, FileBody, FileRefBody, AudioBody, VideoBody, LocationBody,
                        LinkBody, VoteBody, IdNameBody, IdDescriptionBody, FileTextBody, FileUserBody, ReferenceBody,
                        RequestBody, ListNoticeBody>(text);
        // 17 is the number of bodies listed above and has to change with that list. A record
        // counts as parsed even if no value in it has the type its key expects.
        QCOMPARE(parsedBodies, isRecord ? 17 : 0);

        // Starts as the opposite of what is expected, so the comparison fails if the function
        // leaves the flag unwritten.
        bool parsed = !isRecord;
        QCOMPARE(HttpResponseData::parseFileServiceReply(text, &parsed).getCode(), 0);
        QCOMPARE(parsed, isRecord);

        passThroughTextReaders(text);
        // Text that does not parse becomes a default node, so the node readers run for the broken
        // rows too.
        passThroughNodeReaders(JsonNode::parse(text).value_or(JsonNode()));
        if (!isRecord)
            return;

        for (const int type : {1, 2, 3, 11, 20, 101, 106, 202, 204}) {
            // Drops the opening brace and puts the type in front: {"t":"x",...} becomes
            // {"tp":1,"t":"x",...}. This needs an object with members, hence the return above for
            // the other rows.
            const QString typed = QString("{\"tp\":%1,").arg(type) + text.mid(1);
            passThroughTextReaders(typed);
            passThroughNodeReaders(*JsonNode::parse(typed));
        }
        for (const char* type : {"serviceMessage", "chatMessage", "dynamicMessage", "webMessage"})
            passThroughNodeReaders(
                *JsonNode::parse(QString("{\"favoriteType\":\"%1\",\"content\":%2}").arg(type, text)));
    }

    void aValueReadsAsMissingUnlessItFits_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::addColumn<qint64>("wideNumber");
        QTest::addColumn<bool>("flag");

        QTest::newRow("null") << "null"
                              << "" << 0 << 0LL << false;
        // Quoted digits stay text and are not converted to a number.
        QTest::newRow("text") << "\"12\""
                              << "12" << 0 << 0LL << false;
        QTest::newRow("flag") << "true"
                              << "true" << 1 << 1LL << true;
        QTest::newRow("fraction") << "-2.5"
                                  << "-2.5" << -2 << -2LL << true;
        // This is 2^53 + 1, which a double would round to ...992. Text and 64-bit reads keep it
        // exactly, while the 32-bit read gives 0 instead of a truncated number.
        QTest::newRow("beyond a double") << "9007199254740993"
                                         << "9007199254740993" << 0 << 9007199254740993LL << true;
        // One more than the largest signed 64-bit number. It still counts as true, since it is not
        // zero.
        QTest::newRow("beyond 64 bits") << "9223372036854775808"
                                        << "9223372036854775808" << 0 << 0LL << true;
        QTest::newRow("array") << "[1]"
                               << "" << 0 << 0LL << false;
        QTest::newRow("object") << "{\"a\":1}"
                                << "" << 0 << 0LL << false;
    }

    void aValueReadsAsMissingUnlessItFits()
    {
        QFETCH(QString, value);

        // The node outlives the root that it was taken from.
        const JsonNode node = JsonNode::parseObject("{\"key\":" + value + "}").value()["key"];
        QTEST(node.toText(), "text");
        QTEST(node.toInt(), "number");
        QTEST(node.toInt64(), "wideNumber");
        QTEST(node.toBool(), "flag");
    }

    void otherKeysAreReadBesideABrokenOne()
    {
        VideoShareData video;
        // The duration is 2^32 + 1. It reads as 0 here, not as its low 32 bits, which would be 1.
        video.fromJson("{\"id\":[1],\"n\":\"a.mp4\",\"sz\":\"big\",\"du\":4294967297,\"psz\":7}");
        QCOMPARE(video.getVideoId(), "");
        QCOMPARE(video.getVideoName(), "a.mp4");
        QCOMPARE(video.getSize(), 0);
        QCOMPARE(video.getDuration(), 0);
        QCOMPARE(video.getPreviewSize(), 7);
    }

    void deeplyNestedXmlIsPlainText_data()
    {
        // Deep enough to exhaust the stack of a recursive reader.
        constexpr int depth = 10 * absurdDepth;
        QTest::addColumn<QString>("nesting");

        const QString elements = QString("<a>").repeated(depth) + QString("</a>").repeated(depth);
        QTest::newRow("elements") << elements;
        // In this row and the next two an XML error comes before the nesting, so the depth is also
        // met by a reader that has already run into an error.
        QTest::newRow("after an unknown entity") << "&nbsp;" + elements;
        QTest::newRow("after an unknown prefix") << "<x:a/>" + elements;
        QTest::newRow("after a repeated attribute") << "<a b='1' b='2'/>" + elements;
    }

    void deeplyNestedXmlIsPlainText()
    {
        QFETCH(QString, nesting);
        MessageBodyData body;
        // The type 2 stands before the nesting, yet the result is type 1: the service element is
        // given up as a whole, including what could be read from it.
        body.parseServiceBody("<service><type>2</type><content>" + nesting + "</content></service>");
        QCOMPARE(body.getType(), "1");
    }
};

MURMEL_TEST_MAIN(BrokenInputTest)

#include "BrokenInputTest.moc"
