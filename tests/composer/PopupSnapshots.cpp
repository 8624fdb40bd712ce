// Draws each pop-up of the composer and each topic view, in their states, into the folder that the environment
// variable SNAPSHOT_FOLDER names (a temporary folder otherwise), one file for each at the screen's factor, which
// QT_FONT_DPI sets. A tool for looking at them, not a test.
#include "Fixtures.h"
#include "common/CommonFun.h"
#include "common/Dpi.h"
#include "composer/FriendSelect.h"
#include "composer/ImageUpload.h"
#include "composer/ImageWidget.h"
#include "composer/NewTopicSelect.h"
#include "composer/TopicSelect.h"
#include "composer/VoteWidget.h"
#include "data/FriendData.h"
#include "data/PresenceData.h"
#include "data/TopicData.h"
#include "dynamic/DynamicDialog.h"
#include "dynamic/DynamicManager.h"
#include "dynamic/HotTopicTableView.h"
#include "dynamic/TopicWidget.h"
#include "host/HostProtocol.h"
#include "support/Files.h"
#include "support/TestHost.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

// Each slot brings a widget into a state and hands it to shoot(), which shows it and saves a
// picture. Fixed waits stand in for conditions because the pictures are judged by eye, and the
// order within a slot matters: later pictures build on the state left by earlier ones.
class PopupSnapshots : public QObject
{
    Q_OBJECT

    TestServices m_services;
    QString m_folder = qEnvironmentVariable("SNAPSHOT_FOLDER", QDir::temp().filePath("popup-snapshots"));
    // Handed to the host by address in friends(), so it has to outlive that call.
    QStringList m_groups{QStringLiteral("常用联系人"), QStringLiteral("研发中心"), QStringLiteral("产品设计部")};

    // The wait runs the event loop, so layout, painting and pending replies can settle before the
    // grab. With QT_FONT_DPI at 96, "vote" becomes vote-96.png; with the variable unset the number
    // is missing. A second run at the same factor replaces the files.
    void shoot(QWidget* widget, const QString& name)
    {
        widget->show();
        QTest::qWait(300);
        QDir().mkpath(m_folder);
        widget->grab().save(QString("%1/%2-%3.png").arg(m_folder, name, qEnvironmentVariable("QT_FONT_DPI")));
    }

private slots:
    void initTestCase()
    {
        TestHost::instance();
        QVERIFY(installChineseTexts());
    }

    void vote()
    {
        VoteWidget card;
        card.setVoteTitle(QStringLiteral("周五团建去哪儿？这是一个相当长的投票标题，看看它如何换行"));
        shoot(&card, "vote");
    }

    void addTile()
    {
        ImageWidget tile;
        tile.setPage(2);
        shoot(&tile, "add-tile");
    }

    void pictures()
    {
        QTemporaryDir folder;
        QImage image(300, 200, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        for (const char* name : {"a.png", "b.png", "c.png", "d.png"})
            image.save(folder.filePath(name));
        // The file dialog opens in this folder, which is why the bare names typed below are found.
        CommonFun::setSavePicPath(folder.path());
        ImageUpload popup;
        shoot(&popup, "pictures-empty");
        // One refusal for four uploads, so the picture shows a failed tile beside finished ones.
        m_services.server.script("/ImFile/uploadFileUrl", standin::Reply(standin::Status::Unavailable));
        // Set before the click, which does not return while the modal dialog is open. In the still
        // empty pop-up the first tile is the add tile.
        QTimer::singleShot(200, this, [] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(R"("a.png" "b.png" "c.png" "d.png")");
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QTest::mouseClick(popup.findChildren<ImageWidget*>().first()->findChild<QPushButton*>("addBtn"),
                          Qt::LeftButton);
        QTest::qWait(1500);
        shoot(&popup, "pictures");
    }

    void friends()
    {
        TestHost& host = TestHost::instance();
        host.answer(HostRequest::GetGroupList, addressOf(&m_groups));
        QStringList jids;
        QMap<QString, FriendData> contacts;
        const QStringList names{QStringLiteral("周正明"),
                                QStringLiteral("陈思远"),
                                QStringLiteral("苏婉"),
                                QStringLiteral("何静"),
                                QStringLiteral("王一鸣"),
                                QStringLiteral("赵磊"),
                                QStringLiteral("李雨桐和一个很长的名字")};
        for (int index = 0; index < names.size(); ++index) {
            // The ids run from 10002 to 10008, one for each name.
            const QString id = QString::number(10002 + index);
            FriendData record;
            record.setUserJid(CommonFun::toJid(id));
            record.setUserId(id);
            VcardInfo card;
            card.setNickName(names.at(index));
            record.setVcardInfo(card);
            contacts.insert(record.getUserJid(), record);
            jids << record.getUserJid();
        }
        CommonFun::setContactMap(contacts);
        // Set before the picker is made, so it finds the groups, members and contacts when it
        // loads them.
        host.answer(HostRequest::GetGroupMemberIds, jids);
        FriendSelect picker;
        shoot(&picker, "friends");
        // Chooses the first and the seventh friend, the latter with the overlong name. The choice
        // stays for the search picture.
        QTest::mouseClick(picker.findChildren<QWidget*>("SingleFriend").value(0), Qt::LeftButton);
        QTest::mouseClick(picker.findChildren<QWidget*>("SingleFriend").value(6), Qt::LeftButton);
        shoot(&picker, "friends-chosen");
        picker.findChild<QWidget*>("lineEdit")->findChild<QLineEdit*>()->setText(QStringLiteral("chen"));
        shoot(&picker, "friends-search");
    }

    void topics()
    {
        // This call is made for its request, and its result is ignored; after the wait the same
        // call supplies the classes that have arrived.
        DynamicManager::instance()->getTopicClassList();
        QTest::qWait(500);
        TopicWidget* browser = DynamicDialog::instance()->findChild<TopicWidget*>();
        browser->setTopicClasses(DynamicManager::instance()->getTopicClassList());
        browser->slot_getTopicList("1");
        QTest::qWait(800);
        browser->resize(dpiScale(694), dpiScale(456));
        shoot(browser, "topic-browser");
        browser->setSearchResult(true, DynamicManager::instance()->getTopicDataList("1"));
        shoot(browser, "topic-browser-search");
        // Leaves the search list, so that the next pictures show the states of the class list:
        // false stands for a failed request, true for an answered one without topics.
        browser->hideSearchList();
        browser->setTopicListState("1", false);
        shoot(browser, "topic-browser-failed");
        browser->setTopicListState("1", true);
        shoot(browser, "topic-browser-empty");
        // Unlike for class "1", nothing but the short wait in shoot() lies between the request and
        // the picture, to catch the list while it loads.
        browser->slot_getTopicList("3");
        shoot(browser, "topic-browser-loading");

        NewTopicSelect inline_;
        // Takes three topics, at indexes 5 to 7 of the class's list.
        inline_.setLatestTopics(true, DynamicManager::instance()->getTopicDataList("1").mid(5, 3));
        QTest::qWait(500);
        shoot(&inline_, "topic-popup");

        TopicSelect* dialog = TopicSelect::instance();
        QTest::qWait(800);
        shoot(dialog, "topic-dialog");
        // The dialog is a shared instance that does not go at the end of the scope, so it is
        // closed by hand.
        dialog->close();

        HotTopicTableView* grid = DynamicDialog::instance()->findChild<HotTopicTableView*>();
        DynamicManager::instance()->requestHotTopics(6);
        QTest::qWait(800);
        grid->resize(3 * dpiScale(270), dpiScale(78));
        shoot(grid, "hot-topics");
        // An empty list puts the grid into its failed state, so no refused request is needed.
        grid->setHotTopics({});
        shoot(grid, "hot-topics-failed");
    }
};

MURMEL_TEST_MAIN(PopupSnapshots)
#include "PopupSnapshots.moc"
