/*
 * Drives the contact, organisation, card, label, file, history and avatar requests through the
 * manager and compares what it signals. A test makes a call, lets settle() wait for the outcome,
 * then compares the logged line as text or takes typed values from the log. Ids handed out by the
 * services, such as those of a new group, a label or a file record, are read from one answer and
 * passed to the next call, so the steps within a test depend on their order.
 */
#include "ApiFixture.h"
#include "DirectoryCalls.h"

#include "api/HttpProfileFun.h"

#include <QTemporaryDir>

namespace {

constexpr auto self = "10001";
constexpr auto colleague = "10003";
constexpr auto stranger = "10024";
constexpr auto room = "room1@conf.murmel.invalid";

// The first group whose name matches exactly, or null if there is none, so a test verifies the
// pointer before it reads through it.
const ContactGroupInfo* groupNamed(const GroupInfoList& groups, const QString& name)
{
    const auto found = std::find_if(groups.cbegin(), groups.cend(),
                                    [&](const ContactGroupInfo& group) { return group.getGroupName() == name; });
    return found == groups.cend() ? nullptr : &*found;
}

} // namespace

/// The directory operations against the seeded company.
class DirectoryServicesTest : public QObject, ApiFixture
{
    Q_OBJECT

    template <typename Value>
    Value result()
    {
        // The answer comes in through the event loop; reading the log before settling would miss
        // it.
        settle();
        return log.argument<Value>();
    }

    GroupInfoList groups()
    {
        manager.getGroupList(0);
        return result<GroupInfoList>();
    }

private slots:
    void aFriendMovesIntoANewGroupUnderHisRemark()
    {
        // Kept from before the changes, because the move below needs the id of the group the
        // friend leaves.
        const GroupInfoList seeded = groups();
        QCOMPARE(seeded.size(), 3);
        QVERIFY(groupNamed(seeded, "我的同事"));
        QCOMPARE(groupNamed(seeded, "我的同事")->getItems().first().getNickName(), "陈思远");

        manager.createGroup("读书会", true);
        settle();
        // Argument 0 is the success flag and argument 2 the new group's id. value() yields an
        // invalid QVariant past the end, so a shorter signal fails the checks instead of crashing.
        const QVariantList created = log.arguments();
        QCOMPARE(created.value(0).toBool(), true);
        const QString groupId = created.value(2).toString();
        QVERIFY(!groupId.isEmpty());

        manager.moveFriend(QString(colleague) + "@murmel.invalid", groupNamed(seeded, "我的同事")->getGroupId(),
                           groupId, true);
        // The 1 is the seeded id of the group he leaves; %1 becomes the id just created.
        QCOMPARE(settle(), QString("friendMoved(true, 10003@murmel.invalid, 1, %1, true)").arg(groupId));
        manager.changeRemark("10003@murmel.invalid", "思远", colleague);
        QCOMPARE(settle(), "remarkNameChanged(10003@murmel.invalid, 思远)");

        const ContactGroupInfo* moved = groupNamed(groups(), "读书会");
        QVERIFY(moved);
        QCOMPARE(moved->getItemCount(), 1);
        QCOMPARE(moved->getItems().first().getNickName(), "思远");

        // An id that no group has is answered by the same signal with false, not by silence.
        manager.deleteGroupById("404", true);
        QCOMPARE(settle(), "groupDeleted(false, 404, true)");
    }

    void theTreeLeadsToSomeone()
    {
        manager.locateOrg("10006", false);
        const OrgElementList branch = result<OrgElementList>();
        // The path of units has to come first and in this order, which also makes index 2 below
        // the unit 111. The person may stand anywhere in the branch.
        QCOMPARE(idsOf(branch).mid(0, 3), QStringList({"100", "110", "111"}));
        QVERIFY(idsOf(branch).contains("10006"));
        QCOMPARE(branch[2].getName(), "客户端组");

        manager.searchOrg("110", "YS");
        const OrgElementList below = result<OrgElementList>();
        // Units lead the list and an employee ends it, and that employee hangs directly under 110,
        // not under one of the three units.
        QCOMPARE(idsOf(below).mid(0, 3), QStringList({"111", "112", "113"}));
        QCOMPARE(below.last().getParentId(), "110");
        QVERIFY(below.last().getIsEmployee());

        manager.fuzzySearchOrg("林", 1, 1, 20);
        settle();
        // value(0) gives a default user for an empty result, so a failed search shows as a wrong
        // id.
        const SearchUserData found = log.argument<SearchResponseData>().getUserList().value(0);
        QCOMPARE(found.getUserId(), self);
        QCOMPARE(found.getNickName(), "林晓");

        // An unknown id has its own signal, so a caller waiting only for the branch would not hear
        // of it.
        manager.locateOrg("nobody", false);
        QCOMPARE(settle(), "noLocate(204)");
    }

    void aCardIsReadAndItsPersonLabelled()
    {
        VcardRequestData request;
        request.setUserId(colleague);
        manager.getVcardInfo(request);
        const VcardInfo card = result<VcardInfo>();
        QCOMPARE(card.getNickName(), "陈思远");
        QCOMPARE(card.getSex(), "男");
        // He leads his own unit, so the unit above decides.
        QCOMPARE(card.getLeaderName(), "周正明");
        QVERIFY(card.getEmployed());

        manager.addUserLabels("0", "靠谱", self, "10003@murmel.invalid");
        // Holds the joined log lines, not an id. The label's id is first learned from the query
        // that follows.
        const QString labelId = [this] {
            settle();
            return log.lines().join("");
        }();
        QCOMPARE(labelId, "addUserLabels(<10001>)");
        manager.getUserLabels("10003@murmel.invalid", "0");
        settle();
        // Maps the user id passed when the label was added to label ids. The single key 10001
        // shows that no one else has labelled this person.
        const auto bySource = log.arguments().value(0).value<QMap<QString, QStringList>>();
        QCOMPARE(bySource.keys(), QStringList({self}));
        const QString id = bySource.value(self).value(0);

        manager.confirmLabel(id, colleague);
        QCOMPARE(settle(), "confirmLabel()");
        // The last argument picks the answer: "0" brought the map by source, "1" brings the
        // confirmed labels as id and text. Hence the confirmation has to come first.
        manager.getUserLabels(colleague, "1");
        QCOMPARE(settle(), QString("getConfirmLabels(10003, {%1: 靠谱})").arg(id));
        manager.deleteLabel(id, colleague);
        QCOMPARE(settle(), "deleteLabel()");
        // Deleting the same label again shows that the first call removed it; the failure arrives
        // as a separate signal.
        manager.deleteLabel(id, colleague);
        QCOMPARE(settle(), "deleteLabelFail()");

        manager.getEmails("10003,10004", false);
        QCOMPARE(settle(), "getEmailResult(chensiyuan@yunshan.example,suwan@yunshan.example)");
    }

    void anOutsideFriendIsInvitedAcceptedAndRemoved()
    {
        manager.addOutsideFriend(stranger, "你好");
        QCOMPARE(settle(), "addOutsideFriend(10024, true, 0)");
        // Between invitation and acceptance, the search already reports the request as sent.
        manager.searchOutsideFriend(stranger);
        settle();
        QVERIFY(log.argument<SearchOutsideFriendData>().getHasSendAddRequest());

        // The first invitation of the services.
        manager.confirmOutsideFriend("1", 1);
        QCOMPARE(settle(), "confirmOutsideFriend(1, 1, true, 0)");
        manager.getOutsideFriendList(0);
        const GroupInfoList friends = result<GroupInfoList>();
        QCOMPARE(friends.value(0).getItems().value(0).getUserId(), stranger);

        manager.deleteOutsideFriend(stranger);
        QCOMPARE(settle(), "deleteOutsideFriend(10024, true)");
        // Unlike the labels, a repeated removal uses the same signal, with false as its last
        // argument.
        manager.deleteOutsideFriend(stranger);
        QCOMPARE(settle(), "deleteOutsideFriend(10024, false)");
    }

    void aGroupFileIsSharedFoundAndDeleted()
    {
        manager.upLoadShareFile("", "", "obj1", "季度报告.pdf", room, "2048");
        settle();
        const QString recordId = log.arguments().value(1).toString();
        QVERIFY(!recordId.isEmpty());

        // The keyword is only part of the stored file name, so this covers matching inside a name
        // as well as paging.
        manager.downLoadAllShareFile("", "", room, "1", "20", "报告");
        settle();
        const auto files = log.argument<SharedFileListing>().value(room);
        // Checked before files[0] is read, since QCOMPARE leaves the test on a mismatch.
        QCOMPARE(files.size(), 1);
        QCOMPARE(files[0].value("fileid"), recordId);
        QCOMPARE(files[0].value("filename"), "季度报告.pdf");
        QCOMPARE(files[0].value("nick"), "林晓");

        manager.deleLoadShareFile("", "", room, recordId);
        QCOMPARE(settle(), QString("deleteSuccess(%1, %2)").arg(room, recordId));
        // The listing without a keyword answers with another signal, and its empty braces show
        // that the record is gone.
        manager.downLoadShareFile("", "", room, "1", "20");
        QCOMPARE(settle(), QString("mucpageFileInfoRecved(%1, {})").arg(room));
    }

    void theHistoryIsFetchedByRangesAndDeleted()
    {
        const QString session = QString(self) + "_" + colleague;
        // Both ends of a range count: {1, 2} and {5, 5} bring messages 1, 2 and 5.
        manager.getServerMessage(session, regions({{1, 2}, {5, 5}}), "chat");
        QCOMPARE(settle(), QString("getServerMessageFinished(true, %1, chat, [<1>, <2>, <5>])").arg(session));

        manager.deleteMessageBySequence(session, "1", "2");
        manager.deleteMessageBySequenceList(session, {"5"});
        // Neither deletion signals anything, so one settle() serves both and has to return an
        // empty line.
        QCOMPARE(settle(), "");
        manager.getServerMessage(session, regions({{1, 6}}), "chat");
        // Of 1 to 6, the range took 1 and 2 and the list took 5, which leaves 3, 4 and 6.
        QCOMPARE(settle(), QString("getServerMessageFinished(true, %1, chat, [<3>, <4>, <6>])").arg(session));
    }

    void anAvatarLandsWhereItsNameSays()
    {
        QTemporaryDir home;
        const QString folder = home.filePath("head.images");
        QVERIFY(QDir().mkpath(folder));

        auto* profile = create<HttpProfileFun>();
        // A dot in a folder's name is no extension of the file.
        profile->downloadAvatar(colleague, "avatar10003", folder + "/10003", 7);
        // Only the signal's name is compared, as its arguments may vary with the temporary folder.
        QCOMPARE(settle().section(u'(', 0, 0), "downloadAvatarFinished");
        // The path had no extension, so .jpg was appended; 10004.png below keeps its own.
        QVERIFY(QFile::exists(folder + "/10003.jpg"));

        // The wait below ends as soon as the log holds a line, so one left from the first download
        // would end it too early.
        log.clear();
        manager.downloadAvatar(colleague, "avatar10004", folder + "/10004.png", 8, "card");
        QTRY_VERIFY_WITH_TIMEOUT(!log.lines().isEmpty(), 9000);
        const HttpResponseData done = log.argument<HttpResponseData>();
        // The caller's text and tag come back unchanged, which lets a receiver match a result to
        // its request.
        QCOMPARE(done.getCallerData(), "card");
        QCOMPARE(done.getTag(), 8);
        QVERIFY(QFile::exists(folder + "/10004.png"));
    }
};

MURMEL_TEST_MAIN(DirectoryServicesTest)
#include "DirectoryServicesTest.moc"
