/*
 * Checks the share cards, favourites, topics, votes and file service replies of the feed, mostly
 * by reading a JSON form and comparing what is written back. A favourite holds several possible
 * parts, and its type decides which one is written as content; the small helpers here build
 * favourites and take that content apart again. Several tests follow a post, service message, chat
 * message or link into a favourite and back. The rest cover default values, equality and the
 * choice of a request URL.
 */
#include "common/CommonFun.h"
#include "data/FavoriteData.h"
#include "data/HttpRequestInfo.h"
#include "data/HttpResponseData.h"
#include "data/JsonLiterals.h"
#include "data/MessageBodyData.h"
#include "data/TopicClassData.h"
#include "data/TopicData.h"
#include "data/VoteInfoData.h"
#include "data/chat/LinkBody.h"
#include "support/TestMain.h"

#include <QJsonObject>

namespace {

template <typename Card>
Card card(const QString& text)
{
    Card result;
    result.fromJson(json(text));
    return result;
}

// Favourites are read from a parsed node, whereas the share cards above take the text itself.
FavoriteData favorite(const QString& element)
{
    FavoriteData result;
    result.fromJson(node(element));
    return result;
}

// The type has to be set along with the request: without a part that matches the type, the content
// is written as null.
QString favoriteJson(const DynamicRequestData& status)
{
    FavoriteData result;
    result.setFavoriteType("dynamicMessage");
    result.setDynamicRequest(status);
    return result.toJson();
}

// Gives an empty object if the content is missing or is not an object.
QJsonObject contentOf(const QString& favoriteJson)
{
    return QJsonDocument::fromJson(favoriteJson.toUtf8())["content"].toObject();
}

QString words(const QStringList& texts)
{
    return texts.join(u' ');
}

} // namespace

class FeedRecordsTest : public QObject
{
    Q_OBJECT

private slots:
    void topicCard()
    {
        const QString form = "{'topicId':'7','name':'跑步','desc':'D','photoId':'p','partakeNum':'12'}";
        const auto topic = card<TopicShareData>(form);
        QCOMPARE(words({topic.getTopicId(), topic.getTopicName(), topic.getTopicDesc(), topic.getPhotoId(),
                        topic.getPartakeNum()}),
                 "7 跑步 D p 12");
        COMPARE_JSON(topic.toJson(), form);
        // A topic that was never filled writes the number of participants as '0', not as an empty
        // text.
        COMPARE_JSON(TopicShareData().toJson(), "{'topicId':'','name':'','desc':'','photoId':'','partakeNum':'0'}");
    }

    void serviceCard()
    {
        // The seven values are different letters, so a getter that reads the key of another shows
        // up in the joined text.
        const QString form =
            "{'iServiceCode':'s','title':'T','content':'C','img':'i','hlink':'h','plink':'p','mlink':'m'}";
        const auto service = card<ServiceCardData>(form);
        QCOMPARE(words({service.getServiceCode(), service.getTitle(), service.getContent(), service.getImage(),
                        service.getHlink(), service.getPlink(), service.getMlink()}),
                 "s T C i h p m");
        COMPARE_JSON(service.toJson(), form);
    }

    void videoCard()
    {
        const QString form = "{'id':'v','n':'v.mp4','sz':1,'du':2,'ro':3,'pid':'p','pn':'p.jpg','psz':4}";
        const auto video = card<VideoShareData>(form);
        QCOMPARE(words({video.getVideoId(), video.getVideoName(), video.getPreviewId(), video.getPreviewName()}),
                 "v v.mp4 p p.jpg");
        // The numbers are compared as integers, apart from the texts, to check the type of the
        // getters' values along with the keys.
        QCOMPARE(QList<int>({video.getSize(), video.getDuration(), video.getRotation(), video.getPreviewSize()}),
                 QList<int>({1, 2, 3, 4}));
        COMPARE_JSON(video.toJson(), form);
    }

    void voteCardTakesOnlyARealFlag()
    {
        const QString form = "{'vid':'v','t':'T','n':'N','uid':'u','sm':true}";
        auto vote = card<VoteShareData>(form);
        QCOMPARE(words({vote.getVoteId(), vote.getTitle(), vote.getDescribe(), vote.getCreatorId()}), "v T N u");
        COMPARE_JSON(vote.toJson(), form);

        // The number 0 is not taken as false, so the true read before remains. Likewise the text
        // 'true' leaves a new card at its default, false.
        vote.fromJson(json("{'sm':0}"));
        QVERIFY(vote.getShareMode());
        QVERIFY(!card<VoteShareData>("{'sm':'true'}").getShareMode());
    }

    void linkCardIgnoresGarbage()
    {
        auto link = card<LinkShareData>("{'t':'T','img':'i','hlk':'h'}");
        // Text that does not parse leaves the fields read before untouched.
        link.fromJson("not JSON");
        QCOMPARE(words({link.getTitle(), link.getImage(), link.getLink()}), "T i h");
        // Compared as exact text: keys in alphabetical order, an indent of three spaces, spaces
        // around the colon and a line break at the end.
        QCOMPARE(link.toJson(), json("{\n   'hlk' : 'h',\n   'img' : 'i',\n   't' : 'T'\n}\n"));
    }

    void defaultsAndEquality()
    {
        QCOMPARE(DynamicRequestData().getCmtId(), "0");

        DynamicResponseData notice;
        // The content does not take part in equality, while the notice id does.
        notice.setContent("ignored");
        QVERIFY(notice == DynamicResponseData());
        notice.setNoticeId("2");
        QVERIFY(notice != DynamicResponseData());

        TopicData topic;
        QCOMPARE(topic.getClassifyId(), "none");
        // The class id counts when topics are compared, but below the name does not count when
        // topic classes are.
        topic.setClassifyId("3");
        QVERIFY(topic != TopicData());

        TopicClassData renamed;
        renamed.setClassName("Sport");
        QVERIFY(renamed == TopicClassData());
    }

    void aShownPostBecomesAFavourite()
    {
        AddressData place;
        place.setLatitude(31.5);
        place.setLongitude(118.25);
        place.setAddress("江苏南京");
        DynamicResponseData post;
        post.setUid("u");
        post.setContent("text");
        post.setAddress(place);
        // The area name holds the parts separated by a semicolon. The third part, the district, is
        // missing here and is written as an empty text.
        post.setAreaName("江苏;南京");
        post.setPictureIds({"a", "b"});
        // One size for two pictures: the second picture is written with size 0.
        post.setPictureSizes({"10"});
        // The type is given as text and written as a number. With type 3 the card is saved as a
        // video, and the keys that were not read get default values.
        post.setInfoType("3");
        post.readCard(json("{'id':'v','du':2}"));

        // The address and the body are strings that hold JSON of their own. They are taken out and
        // compared separately, and what remains is compared as a whole.
        QJsonObject content = contentOf(favoriteJson(DynamicRequestData::fromStatus(post)));
        COMPARE_JSON(content.take("address").toString(), "{'province':'江苏','city':'南京','district':''}");
        COMPARE_JSON(content.take("body").toString(),
                     "{'id':'v','n':'','sz':0,'du':2,'ro':0,'pid':'','pn':'','psz':0}");
        COMPARE_JSON(QJsonDocument(content).toJson(),
                     "{'creater':'u','content':'text','lat':31.5,'lng':118.25,'type':3,"
                     "'pictures':[{'photoid':'a','size':10},{'photoid':'b','size':0}]}");

        // Only the address text is emptied; the coordinates in the place and the area name stay
        // set. Even so, latitude and longitude are written as 0 and the address as an empty text.
        place.setAddress({});
        post.setAddress(place);
        post.setPictureIds({});
        // A post with type 9 becomes a request with type 0 and without a body. Without pictures
        // the list is left out altogether.
        post.setInfoType("9");
        auto request = DynamicRequestData::fromStatus(post);
        COMPARE_JSON(favoriteJson(request), "{'favoriteType':'dynamicMessage','content':"
                                            "{'creater':'u','content':'text','lat':0,'lng':0,'address':'','type':0}}");
        // Set directly on the request, type 9 is not turned into 0; the key is left out instead.
        request.setInfoType(9);
        QVERIFY(!contentOf(favoriteJson(request)).contains("type"));
    }

    void aSavedPostIsReadBack()
    {
        // The code is 2^53 + 1, which a double cannot hold exactly, and the creation time is
        // written as a real, 1.7e12, but has to read as a whole number.
        const FavoriteData saved = favorite(
            "{'favoriteCode':9007199254740993,'createTime':1.7e12,'favoriteType':'dynamicMessage','content':{"
            "'creater':'u','nickName':'N','employeeCode':'e','photoName':'p','content':'text','create':1700000000001,"
            "'type':5,'body':{'hlk':'link'},'lat':1.5,'lng':2.5,'pictures':[{'photoid':'a'},{'photoid':'b'}],"
            "'address':'{`province`:`P`,`city`:`C`,`district`:`D`}'}}");
        QCOMPARE(saved.getFavoriteCode(), 9007199254740993);
        QCOMPARE(saved.getCreateTime(), 1700000000000);

        const DynamicResponseData post = *saved.getDynamicResponse();
        QCOMPARE(words({post.getUid(), post.getNick(), post.getEmployeeCode(), post.getPhotoName(), post.getContent(),
                        post.getCreateTime(), post.getInfoType(), post.getLinkShare().getLink()}),
                 "u N e p text 1700000000001 5 link");
        // The address is read from JSON inside a string, and province, city and district are
        // joined without a separator.
        QCOMPARE(post.getAddress().getAddress(), "PCD");
        QCOMPARE(post.getAddress().getLongitude(), 2.5);
        QCOMPARE(post.getPictureIds(), QStringList({"a", "b"}));

        // Type and body are also accepted as texts: '4' in quotes, and the vote card as a string
        // that holds JSON.
        const auto asTexts = favorite("{'favoriteType':'dynamicMessage','content':{'type':'4','body':'{`vid`:`v`}'}}");
        QCOMPARE(asTexts.getDynamicResponse()->getVoteShare().getVoteId(), "v");
    }

    void serviceFavourite()
    {
        // Shared by the saved favourite and the two expected results, which differ from it only in
        // the service name and icon.
        const QString texts =
            "'iServiceCode':'s','title':'T','content':'C','img':'i','hlink':'h','plink':'p','mlink':'m'";
        FavoriteData saved =
            favorite("{'favoriteType':'serviceMessage','content':{'serviceName':'N','serviceIcon':'I'," + texts + "}}");
        // Text that does not parse must not wipe the message that is already there.
        saved.setServiceMessageJson("not JSON");
        QCOMPARE(saved.getServiceMessage()->getServiceName(), "N");

        const MessageBodyData body = saved.getServiceBody();
        QCOMPARE(body.getType(), "2");
        COMPARE_JSON(ServiceCardData::fromBody(body).toJson(), "{" + texts + "}");
        // The message body does not carry the service name and icon, so a favourite made from it
        // writes both as empty texts.
        COMPARE_JSON(FavoriteData::fromServiceMessage(body).toJson(),
                     "{'favoriteType':'serviceMessage','content':{'serviceName':'','serviceIcon':''," + texts + "}}");

        saved.setServiceMessageJson(json("{'serviceIcon':'other'}"));
        QCOMPARE(saved.getServiceMessage()->getServiceIcon(), "other");
    }

    void chatFavourite()
    {
        // The message is copied out within this statement, because the favourite it comes from is
        // a temporary that is gone after it.
        FavoriteChatMessage message =
            *favorite(
                 "{'favoriteType':'chatMessage','content':{'creater':'u','subType':2,'body':{'t':'hi'},'requestId':'r',"
                 "'employeeCode':'e','nickName':'N','photoName':'p'}}")
                 .getChatMessage();
        QCOMPARE(words({message.getEmployeeCode(), message.getNickName(), message.getPhotoName()}), "e N p");
        // The body was an object in the favourite and is handed out as JSON text.
        COMPARE_JSON(message.getBody(), "{'t':'hi'}");

        // A body that is not JSON is written as a plain string. Employee code, nickname and photo
        // name are read but not written, and the request id 'r' of the record does not come back
        // either.
        message.setBody("hi");
        COMPARE_JSON(FavoriteData::fromChatMessage(message).toJson(),
                     "{'favoriteType':'chatMessage','content':{'creater':'u','subType':2,'body':'hi'}}");
        // A request id set explicitly is written.
        message.setRequestId("r2");
        QCOMPARE(contentOf(FavoriteData::fromChatMessage(message).toJson())["requestId"].toString(), "r2");
    }

    void webFavourite()
    {
        const QString link = "{'t':'T','img':'i','hlk':'h'}";
        LinkBody body;
        body.parseJson(json(link));
        COMPARE_JSON(LinkShareData::fromBody(body).toJson(), link);
        // A favourite made from a link also writes the creator, here as an empty text, which the
        // card on its own does not have.
        COMPARE_JSON(FavoriteData::fromWebMessage(body).toJson(),
                     "{'favoriteType':'webMessage','content':{'creater':'','t':'T','img':'i','hlk':'h'}}");

        const FavoriteData saved = favorite("{'favoriteType':'webMessage','content':" + link + "}");
        COMPARE_JSON(saved.getWebLink().toJson(), link);
        COMPARE_JSON(saved.getContent(), link);
    }

    void aFavouriteCopiesOnlyItsOwnPart()
    {
        // Starts as a chat favourite, to show that the assignment removes the part held before.
        FavoriteData copy = FavoriteData::fromChatMessage({});
        {
            FavoriteData original = favorite("{'favoriteType':'webMessage','content':{'t':'T'}}");
            // Gives the original a second part that does not belong to its type webMessage; the
            // copy must not take it over.
            original.setDynamicRequest({});
            copy = original;
            // Changing the original after the copy, and destroying it at the end of the block,
            // must not affect the copy.
            original.setWebMessage({});
        }
        QCOMPARE(copy.getWebLink().getTitle(), "T");
        QVERIFY(!copy.getChatMessage());
        QVERIFY(!copy.getDynamicRequest());

        // The type now names a part that the copy does not hold, so the content becomes null.
        copy.setFavoriteType("dynamicMessage");
        COMPARE_JSON(copy.toJson(), "{'favoriteType':'dynamicMessage','content':null}");
    }

    void theRequestKindSelectsTheUrl()
    {
        const QString table = QCoreApplication::applicationDirPath() + "/allurl.ini";
        // Fills the URL table beside the test program with short words, so that the result shows
        // which entry a kind reads.
        CommonFun::writeSetting(table, "/ImFile/uploadFileUrl", "up");
        CommonFun::writeSetting(table, "/ImFile/downloadPointUrl", "down");
        CommonFun::writeSetting(table, "/Cloud/downcloudfile", "cloud");

        QStringList urls;
        for (int kind = 1; kind <= 15; ++kind) {
            HttpRequestInfo request;
            // Kinds without an entry in the table keep this URL.
            request.setUrl("own");
            request.setRequestType(kind);
            QCOMPARE(request.getRequestType(), kind);
            urls.append(request.getUrl());
        }
        // By position: 1 to 3, 9 and 13 upload, 4 to 6 and 14 download, 10 uses the cloud entry,
        // and 7, 8, 11, 12 and 15 keep their own URL.
        QCOMPARE(words(urls), "up up up down down down own own up cloud own own up down own");
    }

    void fileServiceReplyWithData()
    {
        // The keys url and requestId occur both at the top and inside data with different values,
        // and the two levels must not be mixed up.
        const auto reply = HttpResponseData::parseFileServiceReply(
            json("{'code':3,'url':'top','requestId':'topId','data':{'needUpload':true,'uploadUrl':'a','userId':1,"
                 "'fileId':'b','folderId':'c','fileUrl':'d','url':'e','range':'f','uploadIp':'g','requestId':'h',"
                 "'qorvAccessKeyId':'i','callbackUri':'j','bucketName':'k'}}"));
        QCOMPARE(reply.getCode(), 3);
        // needUpload stands only inside data, yet both getters report it. The user id comes as a
        // number and is read as text.
        QCOMPARE(
            words({reply.getUrl(), reply.getRequestId(), reply.getNeedUpload(), reply.getDataNeedUpload(),
                   reply.getUploadUrl(), reply.getUserId(), reply.getFileId(), reply.getFolderId(), reply.getFileUrl(),
                   reply.getDataUrl(), reply.getRange(), reply.getUploadIp(), reply.getDataRequestId(),
                   reply.getDataQorvAccessKeyId(), reply.getCallbackUri(), reply.getBucketName()}),
            "top topId true true a 1 b c d e f g h i j k");
    }

    void fileServiceReplyHasTheCredentialsOfOneStorage()
    {
        // The reply holds the credentials of both storages, and isBrimo alone decides which pair
        // is kept. The flag is inserted without quotes, as a JSON true or false.
        const auto credentials = [](const QString& isBrimo) {
            const auto reply = HttpResponseData::parseFileServiceReply(json(
                "{'isBrimo':" + isBrimo + ",'authorization':'a','date':'d','qorvAccessKeyId':'k','callbackuri':'c'}"));
            return QStringList{reply.getAuthorization(), reply.getDate(), reply.getQorvAccessKeyId(),
                               reply.getCallbackuri()};
        };
        QCOMPARE(credentials("true"), QStringList({"a", "d", "", ""}));
        QCOMPARE(credentials("false"), QStringList({"", "", "k", "c"}));
    }

    void voteOptionsAndResultCode()
    {
        VoteOptionData option;
        option.setTitle("是");
        option.setObjectId("o");
        // The option id is held but is not part of the JSON that is sent.
        option.setOptionId("not sent");
        COMPARE_JSON(voteOptionsToJson({option, {}}), "[{'title':'是','objectId':'o'},{'title':'','objectId':''}]");
        // No options give null followed by a line break, not an empty array, whereas an option
        // with empty fields is still written as an entry.
        QCOMPARE(voteOptionsToJson({}), "null\n");

        const int blocked = 1024;
        VoteInfoData vote;
        vote.setCode(blocked);
        QCOMPARE(vote.getCode(), blocked);
    }
};

MURMEL_TEST_MAIN(FeedRecordsTest)

#include "FeedRecordsTest.moc"
