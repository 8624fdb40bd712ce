/*
 * Checks how the chat bodies read their JSON and write it back. For most bodies a table row does
 * this: addForm parses a form, reads it through the given getters and writes it again while the
 * data is being built, and the test function only compares the stored texts. The other tests cover
 * what a table row cannot show, such as refused input, number conversion, HTML escaping and what a
 * second parse into the same body adds.
 */
#include "data/JsonLiterals.h"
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
#include "data/chat/RawTextBody.h"
#include "data/chat/ReferenceBody.h"
#include "data/chat/RequestBody.h"
#include "data/chat/RichTextBody.h"
#include "data/chat/VideoBody.h"
#include "data/chat/VoteBody.h"
#include "support/TestMain.h"

namespace {

// The result of parseJson is ignored. A refused text gives back a default body, and the failure
// shows up in the fields compared later.
template <typename Body>
Body parsed(const QString& text)
{
    Body body;
    body.parseJson(json(text));
    return body;
}

// Calls the getters in the order given and joins their values as text with single spaces, so
// numbers and flags can be compared in one string: 31.5 becomes "31.5" and a set flag "true".
template <typename Body, typename... Getters>
QString fieldsOf(const Body& body, Getters... getters)
{
    return QStringList{QVariant((body.*getters)()).toString()...}.join(u' ');
}

// The class of a getter is deduced apart from Body, because a pointer to an inherited method has
// the type of the base class that declares it.
template <typename Body, typename... Values, typename... Owners>
void addForm(const char* name, const QString& form, const char* fields, Values (Owners::*... getters)() const)
{
    const auto body = parsed<Body>(form);
    QTest::newRow(name) << fieldsOf(body, getters...) << fields << body.toJson() << json(form);
}

} // namespace

class ChatBodiesTest : public QObject
{
    Q_OBJECT

private slots:
    void eachBodyReadsAndWritesItsForm_data()
    {
        QTest::addColumn<QString>("fieldsRead");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("form");

        // The written text is compared character by character with the form. The forms therefore
        // list their keys in alphabetical order and without spaces, and a new row has to do the
        // same.
        addForm<RawTextBody>("raw", "{plain", "{plain", &RawTextBody::getText);
        addForm<TextBody>("text", "{'cl':'red','ff':'Sans','fs':'12','fw':'bold','st':'italic','t':'hi','td':'none'}",
                          "hi Sans 12 red bold italic none", &TextBody::getText, &TextBody::getFontFamily,
                          &TextBody::getFontSize, &TextBody::getColor, &TextBody::getWeight, &TextBody::getStyle,
                          &TextBody::getDecoration);
        // Font keys that were not read are not written either, not even as empty texts.
        addForm<TextBody>("text without a font", "{'t':''}", "", &TextBody::getText);
        addForm<RichTextBody>("rich text",
                              "{'ff':'Sans','img':[{'fid':'f','h':3,'id':'i','sz':1,'w':2}],'t':'a{@img}'}",
                              "a{@img} Sans", &RichTextBody::getText, &RichTextBody::getFontFamily);
        // An absent picture list is written as null, whereas the absent font is left out.
        addForm<RichTextBody>("rich text without pictures", "{'img':null,'t':'a'}", "a", &RichTextBody::getText);
        // The size is larger than 32 bits can hold and has to survive both reading and writing.
        addForm<PictureBody>("picture", "{'fid':'f','h':3,'id':'i','sz':5000000000,'w':2}", "i f 5000000000 2 3",
                             &PictureBody::getId, &PictureBody::getFileId, &PictureBody::getSize,
                             &PictureBody::getWidth, &PictureBody::getHeight);
        addForm<FileBody>("file", "{'id':'i','n':'a.txt','sz':9}", "i a.txt 9", &FileBody::getId, &FileBody::getName,
                          &FileBody::getSize);
        addForm<FileRefBody>("file reference", "{'fid':'f','n':'a.txt','sz':9}", "f a.txt 9", &FileRefBody::getFileId,
                             &FileRefBody::getName, &FileRefBody::getSize);
        addForm<AudioBody>("audio", "{'du':4,'id':'i','n':'a.amr','sz':9}", "i a.amr 9 4", &AudioBody::getId,
                           &AudioBody::getName, &AudioBody::getSize, &AudioBody::getDuration);
        addForm<VideoBody>(
            "video", "{'du':4,'id':'i','n':'a.mp4','pid':'p','pn':'p.jpg','psz':7,'ro':90,'sz':5000000000}",
            "i a.mp4 5000000000 4 90 p p.jpg 7", &VideoBody::getId, &VideoBody::getName, &VideoBody::getSize,
            &VideoBody::getDuration, &VideoBody::getRo, &VideoBody::getPid, &VideoBody::getPn, &VideoBody::getPsz);
        addForm<LocationBody>("location", "{'ad':'Quay','la':31.5,'lo':118.25}", "31.5 118.25 Quay",
                              &LocationBody::getLatitude, &LocationBody::getLongitude, &LocationBody::getAddress);
        addForm<LinkBody>("link", "{'hlk':'l','img':'p','t':'T'}", "T p l", &LinkBody::getTitle, &LinkBody::getImage,
                          &LinkBody::getLink);
        addForm<VoteBody>("vote", "{'n':'Ann','sm':true,'t':'T','uid':'u','vid':'v'}", "u Ann T v true",
                          &VoteBody::getUserId, &VoteBody::getName, &VoteBody::getTitle, &VoteBody::getVoteId,
                          &VoteBody::getSm);
        addForm<IdNameBody>("id and name", "{'id':'i','n':'N'}", "i N", &IdNameBody::getId, &IdNameBody::getName);
        addForm<IdDescriptionBody>("id and description", "{'desc':'D','id':'i'}", "i D", &IdDescriptionBody::getId,
                                   &IdDescriptionBody::getDescription);
        addForm<FileTextBody>("file and text", "{'fid':'f','sc':'c','t':'T'}", "f c T", &FileTextBody::getFileId,
                              &FileTextBody::getSc, &FileTextBody::getText);
        addForm<FileUserBody>("file and user", "{'ec':'e','fid':'f','n':'N','sys':1,'uid':'u'}", "f 1 u N e",
                              &FileUserBody::getFileId, &FileUserBody::getSys, &FileUserBody::getUserId,
                              &FileUserBody::getName, &FileUserBody::getEc);
        // The four keys differ only slightly, so they get different values: a getter that reads
        // the wrong key changes the order of the digits.
        addForm<ReferenceBody>("reference", "{'r':'4','rId':'1','rN':'2','s':'3'}", "1 2 3 4", &ReferenceBody::getRId,
                               &ReferenceBody::getRN, &ReferenceBody::getS, &ReferenceBody::getR);
    }

    void eachBodyReadsAndWritesItsForm()
    {
        QFETCH(QString, fieldsRead);
        QFETCH(QString, written);
        QTEST(fieldsRead, "fields");
        QTEST(written, "form");
    }

    // Only reading is checked for this body. The id comes as a number and the other values as
    // text, and they read alike.
    void readsARequest()
    {
        const auto body = parsed<RequestBody>("{'reqid':1,'p':'2','uid':'3','n':'张三','cpn':'5','rs':'6'}");
        QCOMPARE(fieldsOf(body, &RequestBody::getRequestId, &RequestBody::getP, &RequestBody::getUserId,
                          &RequestBody::getName, &RequestBody::getCpn, &RequestBody::getRs),
                 "1 2 3 张三 5 6");
    }

    void garbageChangesNothingButNullClears()
    {
        auto picture = parsed<PictureBody>("{'id':'i','sz':5}");
        // Text that does not parse is refused and leaves the id as it was.
        QVERIFY(!picture.parseJson("oops"));
        QCOMPARE(picture.getId(), "i");

        // Null counts as parsed and empties the id. The size behaves differently: the 5 read at
        // first outlasts both the null and the quoted '9', which is not taken as a number.
        QVERIFY(picture.parseJson("null"));
        QCOMPARE(picture.getId(), "");
        QVERIFY(picture.parseJson(json("{'sz':'9'}")));
        QCOMPARE(picture.getSize(), 5);
    }

    void numbersAreConvertedAsEachKeyReadsThem()
    {
        // The small numbers keep the low 32 bits of a large one.
        QCOMPARE(parsed<AudioBody>("{'du':5000000000}").getDuration(), 705032704);
        // 4294967297 is 2^32 + 1 and leaves 1; -4294967206 plus 2^32 leaves 90.
        const auto video = parsed<VideoBody>("{'du':4294967297,'ro':-4294967206}");
        QCOMPARE(fieldsOf(video, &VideoBody::getDuration, &VideoBody::getRo), "1 90");
        QCOMPARE(parsed<FileUserBody>("{'sys':5000000000}").getSys(), 705032704);

        // Only a picture of its own insists on a whole size.
        QCOMPARE(parsed<PictureBody>("{'sz':12.5,'w':3.5}").getSize(), 0);
        // Inside a rich text the fractions are cut off, 12.5 to 12, 3.5 to 3 and 2.9 to 2, while
        // the same size of 12.5 in a picture of its own reads as 0 above.
        const auto rich = parsed<RichTextBody>("{'t':'{@img}','img':[{'sz':12.5,'w':3.5,'h':2.9}]}");
        // A failed comparison leaves the test function, so first() is not called on an empty list.
        QCOMPARE(rich.getPictures().size(), 1);
        const PictureBody picture = rich.getPictures().first();
        QCOMPARE(fieldsOf(picture, &PictureBody::getSize, &PictureBody::getWidth, &PictureBody::getHeight), "12 3 2");
    }

    void aListNoticeEscapesItsNamesAndGrows()
    {
        // The values start with '<' to show which ones are escaped: s, rn, info and the names of
        // the entries are, while the ids sid, rs and rid stay as sent.
        const QString text = "{'s':'<s','sid':'<1','rs':'<2','rn':'<n','rid':'<3','info':'a<b','st':2,'hsy':true,"
                             "'us':[{'id':1,'n':'A&'},{'id':'2','n':'B'}]}";
        using Body = ListNoticeBody;
        auto body = parsed<Body>(text);
        QCOMPARE(fieldsOf(body, &Body::getS, &Body::getSid, &Body::getRs, &Body::getRn, &Body::getRid, &Body::getInfo,
                          &Body::getSt, &Body::getHsy),
                 "&lt;s <1 <2 &lt;n <3 a&lt;b 2 true");
        QCOMPARE(body.getEntryNames(), "A&amp;、B");

        // A second parse appends to the entries instead of replacing them, so two become four with
        // repeated ids. A clean read needs a new body.
        body.parseJson(json(text));
        QCOMPARE(body.getEntries().size(), 4);
        QCOMPARE(body.getEntryIds(), "1,2,1,2");
    }

    void aMergedMessageCollectsPicturesAndPreviewsFour()
    {
        // A backtick stands for a quote inside a JSON text that is itself a string value, as the
        // bodies of the items are. The six items are a plain text, a styled text, a picture, a
        // text with pictures, a broken picture and an item of another sub type.
        const QString text = "{'subMsgs':[{'subtp':1,'bd':'plain'},{'subtp':2,'bd':'{`t`:`styled`}'},"
                             "{'subtp':3,'bd':'{`fid`:`f1`}'},"
                             "{'subtp':4,'bd':'{`t`:`{@img}x{@img}`,`img`:[{`fid`:`f2`},{`fid`:``},{`fid`:`f3`}]}'},"
                             "{'subtp':3,'bd':'broken'},{'subtp':9,'bd':'{`fid`:`other`}'}]}";
        auto body = parsed<MergedMessageBody>(text);

        QStringList preview;
        for (const MergedMessageItem& item : body.getPreviewItems())
            preview.append(item.getDisplayText());
        // The preview ends after the fourth item. A picture is shown as a fixed word, which also
        // replaces each {@img} marker in a text.
        QCOMPARE(preview, QStringList({"plain", "styled", "[图片]", "[图片]x[图片]"}));

        // Items add up, 6 + 6 + 0 = 12, but a file id is kept once. The empty id, the broken body
        // and the id in sub type 9 contribute nothing.
        body.parseJson(json(text));
        body.parseJson("{}");
        QCOMPARE(body.getItems().size(), 12);
        QCOMPARE(body.getFileIds(), QStringList({"f1", "f2", "f3"}));
    }

    void aMergedMessageIsWrittenAsHeld()
    {
        // Without items the list is written as null, not as an empty array.
        QCOMPARE(MergedMessageBody().createJson(), json("{'subMsgs':null,'tt':''}"));
        const auto body = parsed<MergedMessageBody>(
            "{'tt':'a<b','subMsgs':[{'ctr':'u','ctrNn':'<N','subtp':1,'ct':1700000000000,'bd':'<x'}]}");
        // The title and the creator's name were escaped on reading and are written in that escaped
        // form; the body of the item is neither escaped nor changed.
        QCOMPARE(
            body.createJson(),
            json("{'subMsgs':[{'bd':'<x','ct':1700000000000,'ctr':'u','ctrNn':'&lt;N','subtp':1}],'tt':'a&lt;b'}"));
    }
};

MURMEL_TEST_MAIN(ChatBodiesTest)

#include "ChatBodiesTest.moc"
