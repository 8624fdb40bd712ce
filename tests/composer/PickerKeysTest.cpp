// The friend picker takes the keyboard when an input asks it for a mention, on a real X server: the keys that the
// user types next go to its search, and Escape closes it.
#include "Forum/ForumCreateWidget.h"
#include "Forum/ForumDialog.h"
#include "Forum/ForumWebView.h"
#include "MomentsPage.h"
#include "common/CommonFun.h"
#include "composer/FriendSelect.h"
#include "composer/SearchListView.h"
#include "data/FriendData.h"
#include "dynamic/DynamicDialog.h"
#include "host/HostProtocol.h"
#include "support/TestHost.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTextEdit>
#include <QWebFrame>
#include <QWebView>

namespace {

FriendData person(const QString& userId, const QString& nick)
{
    VcardInfo card;
    card.setNickName(nick);
    FriendData record;
    record.setUserJid(CommonFun::toJid(userId));
    record.setUserId(userId);
    record.setVcardInfo(card);
    return record;
}

FriendSelect* shownPicker(const QWidget* opener)
{
    const auto pickers = opener->findChildren<FriendSelect*>();
    for (FriendSelect* picker : pickers) {
        if (picker->isVisible())
            return picker;
    }
    return nullptr;
}

/// Types where the keyboard is, as the user's keys go: into the window that has the focus.
void typeAtFocus(const QString& text)
{
    QTest::keyClicks(static_cast<QWidget*>(nullptr), text);
}

} // namespace

class PickerKeysTest : public QObject
{
    Q_OBJECT

    TestServices m_services;
    const QStringList m_groups{QStringLiteral("研发")};
    std::unique_ptr<ForumCreateWidget> m_forumComposer;

    /// Makes the composer's window the active one, with its input focused, and asks for a mention there: types the
    /// "@", or on the forum page presses the comment box's mention tool.
    QWidget* askForMention(const QString& composer)
    {
        if (composer == "forum page") {
            ForumDialog* const forum = ForumDialog::instance();
            forum->resize(900, 700);
            forum->show();
            forum->activateWindow();
            if (!QTest::qWaitForWindowActive(forum))
                return nullptr;
            auto* const view = forum->findChild<ForumWebView*>();
            view->slot_selectFriend("comment-box");
            return view;
        }
        if (composer == "moments") {
            DynamicDialog* const page = DynamicDialog::instance();
            page->showPublishInput();
            page->activateWindow();
            if (!QTest::qWaitForWindowActive(page))
                return nullptr;
            auto* const view = page->findChild<QWebView*>();
            view->setFocus();
            view->page()->mainFrame()->evaluateJavaScript("document.getElementById('moment').focus()");
            typeAtFocus("@");
            return page;
        }
        m_forumComposer = std::make_unique<ForumCreateWidget>();
        m_forumComposer->show();
        m_forumComposer->activateWindow();
        if (!QTest::qWaitForWindowActive(m_forumComposer.get()))
            return nullptr;
        m_forumComposer->findChild<QTextEdit*>("textEdit")->setFocus();
        typeAtFocus("@");
        return m_forumComposer.get();
    }

private slots:
    void initTestCase()
    {
        TestHost& host = TestHost::instance();
        host.answer(HostRequest::GetGroupList, addressOf(&m_groups));
        host.answer(HostRequest::GetGroupMemberIds, QStringList{CommonFun::toJid("10009"), CommonFun::toJid("10004")});
        host.answer(HostRequest::GetFriendData, qint64(0));
        CommonFun::setContactMap({{CommonFun::toJid("10009"), person("10009", QStringLiteral("张浩然"))},
                                  {CommonFun::toJid("10004"), person("10004", QStringLiteral("苏婉"))}});
        QVERIFY(openMomentsPage());
    }

    void cleanup() { m_forumComposer.reset(); }

    void typingAfterAskingForAMentionSearchesAndEscapeCloses_data()
    {
        QTest::addColumn<QString>("composer");
        QTest::newRow("moments page") << "moments";
        QTest::newRow("forum composer") << "forum";
        QTest::newRow("forum page") << "forum page";
    }

    void typingAfterAskingForAMentionSearchesAndEscapeCloses()
    {
        QFETCH(QString, composer);
        QWidget* const opener = askForMention(composer);
        QVERIFY(opener);
        QTRY_VERIFY(shownPicker(opener));
        const QPointer<FriendSelect> picker = shownPicker(opener);
        auto* const search = picker->findChild<QWidget*>("lineEdit")->findChild<QLineEdit*>();
        QTRY_COMPARE(QApplication::activeWindow(), picker.data());
        QTRY_VERIFY(search->hasFocus());

        typeAtFocus("su");
        QCOMPARE(search->text(), QString("su"));
        QCOMPARE(picker->findChild<QStackedWidget*>("listStackedWidget")->currentWidget()->objectName(),
                 QString("searchPage"));
        const auto* const results = picker->findChild<SearchListView*>("searchListView");
        QCOMPARE(results->model()->rowCount(), 1);
        QCOMPARE(results->model()->index(0, 0).data(SearchListView::NameRole).toString(), QStringLiteral("苏婉"));

        // A press alone: the picker is gone before a release could reach it.
        QTest::keyPress(static_cast<QWidget*>(nullptr), Qt::Key_Escape);
        QTRY_VERIFY(!picker || !picker->isVisible());
    }
};

MURMEL_TEST_MAIN(PickerKeysTest)
#include "PickerKeysTest.moc"
