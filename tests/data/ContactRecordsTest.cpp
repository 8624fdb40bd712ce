/*
 * Checks the records behind contacts: addresses, cards, friends, rooms, avatars and birthdays. The
 * address and avatar tests are driven by tables, and the avatar test gives one name to several
 * record types and expects the same path from them. Expected avatar paths are built from the head
 * image folder of the shared TestHost, which initTestCase therefore touches before the data
 * functions run. Other tests pin which fields take part in equality and which name is shown when
 * several are known.
 */
#include "data/Avatar.h"
#include "data/Birthday.h"
#include "data/CServiceNumData.h"
#include "data/ContactDetailData.h"
#include "data/FriendData.h"
#include "data/JID.h"
#include "data/OrgElement.h"
#include "data/RoomData.h"
#include "data/SearchOutsideFriendData.h"
#include "data/SearchUserData.h"
#include "support/TestHost.h"
#include "support/TestMain.h"

namespace {

const QString defaultHead = "Resources/images/FriendDetail/defaultHead.png";
const QString serviceHead = "Resources/images/FriendDetail/ic_portrait_server_90.png";

// A function and not a constant like the two paths above, because a constant at this level would
// call the host before main starts.
QString headFolder()
{
    return TestHost::instance().context().userInfo()->getHeadImageDir();
}

} // namespace

class ContactRecordsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestHost::instance(); }

    void splitsAnAddress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("parts");

        const QString label(63, u'a');
        // Only the domain is turned to lower case; node and resource keep theirs.
        QTest::newRow("case") << "User@SRV1/Home"
                              << "User|srv1|Home";
        QTest::newRow("@ in the resource") << "a@b/c@d /e"
                                           << "a|b|c@d /e";
        // The first slash ends the address proper, so an @ after it belongs to the resource and
        // "a" is the domain, not the node.
        QTest::newRow("@ only in the resource") << "a/b@c"
                                                << "|a|b@c";
        QTest::newRow("no node") << "@a.b-c"
                                 << "|a.b-c|";
        // Lower case is applied to ASCII letters only, so É stays as it is.
        QTest::newRow("not ASCII") << "张三@É.例/家"
                                   << "张三|É.例|家";
        QTest::newRow("longest label") << label << "|" + label + "|";

        // These have an empty domain, a forbidden character, an empty label or a hyphen at the
        // edge of a label, or are too long: a label of 64 characters, a node of 1024, and a domain
        // of 16 * 64 + 1 = 1025 whose labels are valid by themselves. Invalid text leaves the
        // three parts empty.
        const QStringList invalid{"",
                                  "a@",
                                  "a b@c",
                                  "a:b@c",
                                  "a@b..c",
                                  "a@b.",
                                  "a@-b",
                                  "a@b-",
                                  "a@b_c",
                                  "a@b/c\td",
                                  label + "a",
                                  QString(1024, u'n') + "@b",
                                  (label + ".").repeated(16) + "a"};
        for (int index = 0; index < invalid.size(); ++index)
            QTest::addRow("invalid %d", index) << invalid[index] << "||";
    }

    void splitsAnAddress()
    {
        QFETCH(QString, text);
        const JID jid(text.toStdString());
        QTEST(QString::fromStdString(jid.getNode() + '|' + jid.getDomain() + '|' + jid.getResource()), "parts");
    }

    void comparesAddresses()
    {
        const JID home("User@SRV1/Home");
        QCOMPARE(home.full(), "User@srv1/Home");
        QCOMPARE(JID("@srv1").full(), "srv1");
        QCOMPARE(FriendData("User@SRV1/Home").getUserJid(), "User@srv1");
        QVERIFY(home.isFull() && !home.isBare() && home.bare().isBare());
        QVERIFY(home.sameBare(home.bare()) && home != home.bare());
        // An empty address counts as bare but not as valid.
        QVERIFY(JID().isBare() && JID().isEmpty() && !JID().bare().isValid());
        // The node is compared before the domain: "z" against "a" would give the opposite order.
        QVERIFY(JID("a@z").compare(JID("b@a")) < 0);
        QVERIFY(home.compare(home.bare()) > 0);
    }

    void aCopyCleansTheSignatureButAnAssignmentDoesNot()
    {
        VcardInfo card;
        // A backslash followed by the letter n, two characters, not a line break.
        card.setSign("one\\ntwo");
        card.setCompanyCode("C1");
        const VcardInfo copy(card);
        QCOMPARE(copy.getSign(), "onetwo");
        QCOMPARE(copy.getCompanyCode(), "C1");

        // Declared first and assigned afterwards on purpose of the check: "VcardInfo assigned =
        // card" would call the copy constructor, which removes the two characters.
        VcardInfo assigned;
        assigned = card;
        QCOMPARE(assigned.getSign(), "one\\ntwo");
    }

    void aDepartmentNamesEachWordOnce()
    {
        VcardInfo card;
        // The second 总部 is dropped as a repetition, and 研发 is dropped too, because it is contained
        // in 研发中心, which was kept before it. Extra spaces disappear.
        card.setDeptName(" 总部 研发中心  总部 研发 测试 ");
        QCOMPARE(card.getDeptName(), "总部 研发中心 测试");
    }

    // From weakest to strongest: the node of the address, the employee code, the nickname, the
    // remark. The steps add one at a time, and the newest has to win.
    void theShownNameIsTheBestKnown()
    {
        FriendData contact("10002@server");
        QCOMPARE(contact.getShowName(), "10002");
        VcardInfo card;
        card.setEmployeeCode("E2");
        contact.setVcardInfo(card);
        QCOMPARE(contact.getShowName(), "E2");
        card.setNickName("Nick");
        contact.setVcardInfo(card);
        QCOMPARE(contact.getShowName(), "Nick");
        contact.setRemark("Remark");
        QCOMPARE(contact.getShowName(), "Remark");
        // Friends are equal by bare address alone: the remark, the card, the resource and the case
        // of the domain do not count.
        QVERIFY(contact == FriendData("10002@SERVER/pc"));
    }

    void everyRecordResolvesItsAvatarAlike_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("isSystem");

        QTest::newRow("shipped") << "3"
                                 << "Resources/SystemAvatar/3.jpg" << true;
        // A name without a suffix gets ".jpg", while "abc.x" in the next row keeps its own.
        QTest::newRow("downloaded") << "abc" << headFolder() + "abc.jpg" << false;
        QTest::newRow("own suffix") << "abc.x" << headFolder() + "abc.x" << false;
        // An empty name, the default itself, names with a slash or backslash and ".." resolve to
        // the default picture, which also counts as a system avatar.
        for (const QString& name : QStringList{"", defaultHead, "../x", "a\\b", "/etc/passwd", ".."})
            QTest::addRow("default for '%s'", qPrintable(name)) << name << defaultHead << true;
    }

    void everyRecordResolvesItsAvatarAlike()
    {
        QFETCH(QString, name);
        QFETCH(QString, path);
        QFETCH(bool, isSystem);
        const bool isDefault = path == defaultHead;

        VcardInfo card;
        card.setPhotoName(name);
        OrgElement element;
        element.setPhotoName(name);
        SearchUserData user;
        user.resolveAvatarPath(name);
        SearchOutsideFriendData outsider;
        outsider.setPhotoName(name);
        CServiceNumData service;
        service.setIcon(name);

        for (const QString& resolved :
             {card.getAvatarPath(), element.getAvatarPath(), user.getAvatarPath(), outsider.getAvatarPath()})
            QCOMPARE(resolved, path);
        for (const bool flag : {card.getSystemAvatar(), element.getSystemAvatar(), user.getSystemAvatar()})
            QCOMPARE(flag, isSystem);
        // The card and the outside friend store the default path in place of a name they do not
        // take.
        for (const QString& stored : {card.getPhotoName(), outsider.getPhotoName()})
            QCOMPARE(stored, isDefault ? defaultHead : name);
        // A service falls back to its own picture, and unlike the card it keeps the name it was
        // given.
        QCOMPARE(service.getIconPath(), isDefault ? serviceHead : path);
        QCOMPARE(service.getIcon(), name);
    }

    void servicesAndCustomersHaveTheirOwnPictures()
    {
        VcardInfo card;
        // This path contains slashes but is taken as it stands, unlike the other names with
        // slashes.
        card.setPhotoName(serviceHead);
        QCOMPARE(card.getAvatarPath(), serviceHead);

        QCOMPARE(customerAvatarPath("../x"), "Resources/images/CommonCtrls/kvim_customer.png");
        // For a customer no ".jpg" is added, and the shipped picture below is given as a full
        // path.
        QCOMPARE(customerAvatarPath("abc"), headFolder() + "abc");
        QCOMPARE(customerAvatarPath("3"), QCoreApplication::applicationDirPath() + "/Resources/SystemAvatar/3.jpg");
    }

    void ageCountsWholeYears()
    {
        const QDate leapDay(2000, 2, 29);
        // On the 28th the 24th birthday is still a day away. A day before the birth gives 0, not a
        // negative age.
        QCOMPARE(ageInYears(leapDay, {2024, 2, 28}), 23);
        QCOMPARE(ageInYears(leapDay, {2024, 2, 29}), 24);
        QCOMPARE(ageInYears(leapDay, {2024, 3, 1}), 24);
        QCOMPARE(ageInYears(leapDay, {2000, 1, 1}), 0);

        OrgElement element;
        // Born on the first of January, so the difference of the years is the right age on any day
        // of the year.
        element.setBirthday("2000-01-01");
        QCOMPARE(element.getBirthday(), "2000-1-1");
        QCOMPARE(element.getAge().toInt(), QDate::currentDate().year() - 2000);

        for (const char* missing : {"", "  ", "2000-13-1", " 2000-1-1"}) {
            // Text that is not a date gives the current day as birthday. The day is taken
            // beforehand and compared with >=, so that passing midnight in between does no harm.
            const QDate before = QDate::currentDate();
            ContactDetailData detail;
            detail.setBirthday(missing);
            QVERIFY2(detail.getBirthday() >= before, missing);
            QCOMPARE(detail.getAge(), "0");
        }
    }

    void aRoomIsItsIdButShowsItsName()
    {
        RoomData room("r1");
        room.setName("Team");
        RoomData renamed = room;
        // The member limit is not part of what is shown, so the rooms still look the same.
        renamed.setMemberLimit(3);
        QVERIFY(sameShownRoomInfo(room, renamed));

        renamed.setRemark("Ours");
        QCOMPARE(room.displayName(), "Team");
        QCOMPARE(renamed.displayName(), "Ours");
        // Equality goes by the id, so a remark changes how a room is shown but not which room it
        // is.
        QVERIFY(room == renamed && !sameShownRoomInfo(room, renamed));
        QVERIFY(room.getPicture().isEmpty() && !RoomData().getPicture().isEmpty());
        QVERIFY(textIsTrue(boolText(true)) && !textIsTrue("t") && boolText(false) == "F");
    }

    // Qt finds types by exactly these names, for example for queued signals. The test registers
    // none itself, so they have to be known by the time it runs.
    void typesAreKnownByNameOnceLoaded()
    {
        for (const char* name : {"VcardInfo", "QList<FriendData>", "PresenceData::ePcShowType", "HttpResponseData",
                                 "GroupInfoList", "GroupData", "QList<GroupData>", "QList<CServiceNumData>"})
            QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
    }
};

MURMEL_TEST_MAIN(ContactRecordsTest)

#include "ContactRecordsTest.moc"
