// A pop-up of a composer takes the keyboard when the user opens it, on a real X server: the keys that the user types
// next go to its search, and Escape closes the pickers that have a title.
#include "Forum/ForumCreateWidget.h"
#include "Forum/ForumDialog.h"
#include "Forum/ForumWebView.h"
#include "MomentsPage.h"
#include "common/CommonFun.h"
#include "composer/FriendSelect.h"
#include "composer/NewTopicSelect.h"
#include "composer/SearchListView.h"
#include "controls/PopupWindow.h"
#include "data/FriendData.h"
#include "dynamic/DynamicDialog.h"
#include "host/HostProtocol.h"
#include "support/PageClicks.h"
#include "support/TestHost.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTextEdit>
#include <QWebFrame>
#include <QWebView>

namespace {

// The jid comes from the same CommonFun::toJid call that initTestCase uses for the keys of the
// contact map and for the group's member ids, so a record, its key and its membership carry the
// same text.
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

// Looks through all descendants, so the opener must be an ancestor of the pop-up. Hidden pop-ups
// from earlier openings are passed over; the result is null while none is visible, which lets
// callers poll it.
PopupWindow* shownPicker(const QWidget* opener)
{
    const auto pickers = opener->findChildren<PopupWindow*>();
    for (PopupWindow* picker : pickers) {
        if (picker->isVisible())
            return picker;
    }
    return nullptr;
}

/// Types where the keyboard is, as the user's keys go: into the window that has the focus.
void typeAtFocus(const QString& text)
{
    // toLatin1() gives 0 for a character outside Latin-1. So "su" is typed as two ordinary key
    // clicks, while "拍" goes as an unknown key that carries the character as its text. The null
    // widget makes QTest pick the receiver from the current focus, so a pop-up that failed to take
    // the keyboard would not get the text.
    for (const QChar character : text) {
        if (const char latin = character.toLatin1())
            QTest::keyClick(static_cast<QWidget*>(nullptr), latin);
        else
            QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr), Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
    }
}

/// What the picker lists for its search, as the rows read.
QStringList foundRows(const PopupWindow* picker)
{
    QStringList rows;
    // People are read from the list's model, topics from the label inside the widget of each row.
    // A pop-up with neither list, such as the picture one, yields no rows.
    if (const auto* const people = picker->findChild<SearchListView*>("searchListView")) {
        for (int row = 0; row < people->model()->rowCount(); ++row)
            rows << people->model()->index(row, 0).data(SearchListView::NameRole).toString();
    } else if (const auto* const topics = picker->findChild<QListWidget*>("listWidget")) {
        for (int row = 0; row < topics->count(); ++row) {
            if (const QWidget* const topic = topics->itemWidget(topics->item(row)))
                rows << topic->findChild<QLabel*>("nameLabel")->text();
        }
    }
    return rows;
}

} // namespace

// Each data row runs openPopup(), which returns the widget that the pop-up hangs under;
// shownPicker() then finds the pop-up there, and typeAtFocus() sends keys without naming a
// receiver. The moments and forum pages are shared instances that outlive a row, so cleanup() has
// to bring them back to a state without a pop-up.
class PickerKeysTest : public QObject
{
    Q_OBJECT

    TestServices m_services;
    // The host answers with the address of this list, so it is a member that lives as long as the
    // tests, not a local of initTestCase.
    const QStringList m_groups{QStringLiteral("研发")};
    std::unique_ptr<ForumCreateWidget> m_forumComposer;

    /// The moments page's composer, open in the active window with the keyboard in its input; null when the window
    /// did not come up.
    static QWebView* focusMomentsComposer()
    {
        DynamicDialog* const page = DynamicDialog::instance();
        page->showPublishInput();
        page->activateWindow();
        if (!QTest::qWaitForWindowActive(page))
            return nullptr;
        // Focus is needed at two levels: setFocus() brings the keys to the web view, and the
        // script puts the caret into the page's own input element. With one of them missing, typed
        // text would not reach the input.
        auto* const view = page->findChild<QWebView*>();
        view->setFocus();
        view->page()->mainFrame()->evaluateJavaScript("document.getElementById('moment').focus()");
        return view;
    }

    /// Makes the composer's window the active one, with its input focused, and opens the pop-up of the tool there:
    /// types the "@", or presses the tool.
    QWidget* openPopup(const QString& composer, const QString& tool)
    {
        // This branch ignores the tool: it calls the view's slot directly with the id of a comment
        // box. It returns the view, not the dialog, so the pop-up is looked for beneath the view.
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
            QWebView* const view = focusMomentsComposer();
            if (!view)
                return nullptr;
            if (tool == "@")
                typeAtFocus("@");
            else
                clickElement(view, "#composer [data-action='" + tool + "']");
            return DynamicDialog::instance();
        }
        // A new composer for each opening, so no text or pop-up carries over from the row before.
        // For this composer a tool other than "@" means the picture button.
        m_forumComposer = std::make_unique<ForumCreateWidget>();
        m_forumComposer->show();
        m_forumComposer->activateWindow();
        if (!QTest::qWaitForWindowActive(m_forumComposer.get()))
            return nullptr;
        m_forumComposer->findChild<QTextEdit*>("textEdit")->setFocus();
        if (tool == "@")
            typeAtFocus("@");
        else
            QTest::mouseClick(m_forumComposer->findChild<QWidget*>("pbtnImage")->findChild<QWidget*>("pushButton"),
                              Qt::LeftButton);
        return m_forumComposer.get();
    }

private slots:
    // The host's answers and the contacts are in place before the moments page opens, so nothing
    // the page asks for on opening comes too early.
    void initTestCase()
    {
        TestHost& host = TestHost::instance();
        host.answer(HostRequest::GetGroupList, addressOf(&m_groups));
        host.answer(HostRequest::GetGroupMemberIds, QStringList{CommonFun::toJid("10009"), CommonFun::toJid("10004")});
        host.answer(HostRequest::GetFriendData, qint64(0));
        // Two contacts, so that the search has something to leave out: "su" must list 苏婉 alone,
        // and a picker that did not filter would show 张浩然 as well.
        CommonFun::setContactMap({{CommonFun::toJid("10009"), person("10009", QStringLiteral("张浩然"))},
                                  {CommonFun::toJid("10004"), person("10004", QStringLiteral("苏婉"))}});
        QVERIFY(openMomentsPage());
    }

    // Runs after each data row, also after a failed one. Resetting the composer destroys it
    // together with its child pop-ups, and does nothing in rows that made none.
    void cleanup()
    {
        // The topic picker has no key of its own to close it.
        if (PopupWindow* const left = shownPicker(DynamicDialog::instance()))
            left->close();
        m_forumComposer.reset();
    }

    void typingAfterOpeningAPopUpGoesToItAndEscapeClosesATitledOne_data()
    {
        QTest::addColumn<QString>("composer");
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("found");
        QTest::addColumn<bool>("escapeCloses");
        QTest::newRow("@, moments page") << "moments"
                                         << "@"
                                         << "su" << QStringLiteral("苏婉") << true;
        QTest::newRow("@, forum composer") << "forum"
                                           << "@"
                                           << "su" << QStringLiteral("苏婉") << true;
        QTest::newRow("@, forum page") << "forum page"
                                       << "@"
                                       << "su" << QStringLiteral("苏婉") << true;
        // Here the tool is pressed, not typed. The one expected row is the topic whose name
        // contains the typed character, and Escape must leave this pop-up open.
        QTest::newRow("# tool, moments page") << "moments"
                                              << "topic" << QStringLiteral("拍") << QStringLiteral("#随手拍#") << false;
        QTest::newRow("pictures, moments page") << "moments"
                                                << "picture" << QString() << QString() << true;
        QTest::newRow("pictures, forum composer") << "forum"
                                                  << "picture" << QString() << QString() << true;
    }

    void typingAfterOpeningAPopUpGoesToItAndEscapeClosesATitledOne()
    {
        QFETCH(QString, composer);
        QFETCH(QString, tool);
        QFETCH(QString, typed);
        QFETCH(QString, found);
        QFETCH(bool, escapeCloses);
        QWidget* const opener = openPopup(composer, tool);
        QVERIFY(opener);
        QTRY_VERIFY(shownPicker(opener));
        // A pop-up may delete itself on closing. The guarded pointer turns null then, so the check
        // after Escape can accept a pop-up that is deleted as well as one that is hidden.
        const QPointer<PopupWindow> picker = shownPicker(opener);
        QTRY_COMPARE(QApplication::activeWindow(), picker.data());

        if (!typed.isEmpty()) {
            auto* const search = picker->findChild<QWidget*>("lineEdit")->findChild<QLineEdit*>();
            // The keys go to whatever has the focus at that moment, so typing waits until the
            // search field has it.
            QTRY_VERIFY(search->hasFocus());
            typeAtFocus(typed);
            QCOMPARE(search->text(), typed);
            // The services answer a topic search in their own time.
            QTRY_COMPARE(foundRows(picker), QStringList{found});
        }

        // A press alone: the picker is gone before a release could reach it.
        QTest::keyPress(static_cast<QWidget*>(nullptr), Qt::Key_Escape);
        if (escapeCloses)
            QTRY_VERIFY(!picker || !picker->isVisible());
        else
            QVERIFY(picker && picker->isVisible());
    }

    void aTopicTypedAfterAHashInTheComposerLeavesTheKeysThere()
    {
        QWebView* const view = focusMomentsComposer();
        QVERIFY(view);
        // The page is shared with the rows before, which may have left text in its input. It is
        // emptied because the last check compares the whole text with "#x".
        view->page()->mainFrame()->evaluateJavaScript("Feed.inputs.clear(Feed.composer.input())");
        typeAtFocus("#");
        DynamicDialog* const page = DynamicDialog::instance();
        QTRY_VERIFY(qobject_cast<NewTopicSelect*>(shownPicker(page)));
        typeAtFocus("x");
        // This pop-up differs from the one behind the tool: it shows while the page stays the
        // active window, so the "x" lands after the "#" in the composer.
        QCOMPARE(QApplication::activeWindow(), page);
        QTRY_COMPARE(view->page()->mainFrame()->evaluateJavaScript("Feed.composer.input().textContent").toString(),
                     QString("#x"));
    }
};

MURMEL_TEST_MAIN(PickerKeysTest)
#include "PickerKeysTest.moc"
