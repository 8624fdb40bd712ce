/*
 * Finds the program's widgets by class name, object name or window title and works them with
 * simulated input. Most of what is awaited appears later from the event loop, so the helpers
 * either wait with a time limit while events run, or leave a timer behind that tries again until
 * its window shows. The timer kind suits windows that hold up the click that opens them: it must
 * be started before that click. Notices are told apart by comparing the widgets before and after
 * an action.
 */
#include "JourneyWidgets.h"

#include "Forum/ForumListView.h"
#include "JourneyPage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

namespace {

// An upper limit in milliseconds; a wait ends as soon as its condition holds.
constexpr int patience = 30'000;

// Looks again every 10 ms until the active modal window is a file dialog. Returning between the
// tries lets the event loop run, without which the dialog could not appear. The line edit's name
// belongs to Qt's own file dialog, not to a native one, and accept is called by name because it is
// protected in QFileDialog.
void answerFileDialog(const QString& path)
{
    auto* const dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
        QTimer::singleShot(10, qApp, [path] { answerFileDialog(path); });
        return;
    }
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
    QMetaObject::invokeMethod(dialog, "accept");
}

} // namespace

QWidget* journeyWidgets::clientWindow(const QString& title)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == title)
            return window;
    }
    return nullptr;
}

QWidget* journeyWidgets::voteCard()
{
    return shownWindow("VoteWidget");
}

void journeyWidgets::makeVote(const QString& title)
{
    QTRY_VERIFY_WITH_TIMEOUT(clientWindow("Votes"), patience);
    QWidget* const votePage = clientWindow("Votes");
    votePage->findChild<QLineEdit*>("voteTitle")->setText(title);
    QTest::mouseClick(votePage->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(voteCard(), patience);
    // The page's line edit and the card's label share an object name, and the type given to
    // findChild tells them apart. The card is looked up anew on each try, as its title may arrive
    // after it shows.
    QTRY_COMPARE_WITH_TIMEOUT(voteCard()->findChild<QLabel*>("voteTitle")->text(), title, patience);
    // The client reports after the vote that its page closed, which must leave the draft as it is.
    QTest::qWait(200);
}

QWidget* journeyWidgets::shownWindow(const char* className)
{
    QWidget* found = nullptr;
    for (QWidget* widget : QApplication::allWidgets()) {
        // Matching by name also accepts derived classes and spares including the class's header.
        if (widget->inherits(className) && widget->isVisible())
            found = widget;
    }
    return found;
}

QList<QPointer<const QWidget>> journeyWidgets::noticesNow()
{
    // Hidden notices are listed too, so that one which existed before and shows later does not
    // count as new.
    QList<QPointer<const QWidget>> all;
    for (const QWidget* notice : QApplication::allWidgets()) {
        if (notice->inherits("DynamicWarnDialog"))
            all.append(notice);
    }
    return all;
}

QStringList journeyWidgets::newNotices(const QList<QPointer<const QWidget>>& before)
{
    QStringList texts;
    for (const QWidget* notice : noticesNow()) {
        // A notice of before that has gone reads as null, and one made where it was is new.
        if (!before.contains(notice) && notice->isVisible())
            texts << notice->findChild<QLabel*>("text_label")->text();
    }
    return texts;
}

QString journeyWidgets::noticesAfterClick(const JourneyPage& page, const QString& selector)
{
    // The list must be taken before the click, because a notice made during the click would
    // otherwise pass for an old one.
    const auto before = noticesNow();
    if (!page.click(selector))
        return "nothing to click at " + selector;
    if (!QTest::qWaitFor([&] { return !newNotices(before).isEmpty(); }, patience))
        return "no notice";
    return newNotices(before).join('|');
}

int journeyWidgets::uploadedPictures(const QWidget* pictures)
{
    if (!isShown(pictures))
        return 0;
    int uploaded = 0;
    for (const QWidget* tile : pictures->findChildren<QWidget*>("ImageWidget")) {
        const auto* const pages = tile->findChild<QStackedWidget*>("stackedWidget");
        // The comparison adds 1 or 0: of three tiles with two on the page "imageWidget", the
        // result is 2. A tile without the stack adds 0. Object names are case-sensitive, so the
        // tile's "ImageWidget" and the page's "imageWidget" are different names.
        uploaded += pages && pages->currentWidget()->objectName() == "imageWidget";
    }
    return uploaded;
}

QString journeyWidgets::writePicture(const QString& folder, const QString& name)
{
    const QString path = QDir(folder).filePath(name);
    // A new QImage holds undefined pixels until it is filled. The format is given to save
    // explicitly, so the name's ending does not decide it.
    QImage picture(QSize(40, 30), QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    return picture.save(path, "JPG") ? path : QString();
}

void journeyWidgets::pickPicture(QWidget* pictures, const QString& path)
{
    QVERIFY(pictures);
    // The answer is queued before the click, since the click may not return until the dialog has
    // closed; the timer then fires inside the dialog's own event loop.
    QTimer::singleShot(0, qApp, [path] { answerFileDialog(path); });
    auto* const add = pictures->findChild<QAbstractButton*>("addBtn");
    QVERIFY(add);
    QTest::mouseClick(add, Qt::LeftButton);
}

// Presses at once if the button already shows, otherwise returns and tries again every 10 ms. The
// retry keeps the className pointer and not a copy of its text, so pass a string literal or
// something that lives as long.
void journeyWidgets::pressWhenShown(const char* className, const QString& buttonName)
{
    QWidget* const window = shownWindow(className);
    auto* const button = window ? window->findChild<QAbstractButton*>(buttonName) : nullptr;
    if (!button || !button->isVisible()) {
        QTimer::singleShot(10, qApp, [className, buttonName] { pressWhenShown(className, buttonName); });
        return;
    }
    QTest::mouseClick(button, Qt::LeftButton);
}

QListView* journeyWidgets::boardList(const QWidget* window)
{
    for (auto* list : window->findChildren<QListView*>()) {
        if (list->inherits("ForumListView"))
            return list;
    }
    return nullptr;
}

bool journeyWidgets::clickRow(const QWidget* window, const QString& key)
{
    QListView* const list = boardList(window);
    const QAbstractItemModel* const model = list->model();
    for (int i = 0; i < model->rowCount(); ++i) {
        const QModelIndex index = model->index(i, 0);
        if (index.data(ForumListView::KeyRole).toString() == key) {
            // Scrolling comes first, because visualRect gives the row's place in the viewport as
            // it is scrolled now. The click goes to the viewport, where item views receive their
            // mouse events.
            list->scrollTo(index);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
            return true;
        }
    }
    return false;
}

bool journeyWidgets::chooseInShownMenu(const QString& text)
{
    const auto shownAction = [&text]() -> QAction* {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* const menu = qobject_cast<QMenu*>(window);
            if (!menu || !menu->isVisible())
                continue;
            for (QAction* action : menu->actions()) {
                if (action->isVisible() && action->text() == text)
                    return action;
            }
        }
        return nullptr;
    };
    // The text must match exactly, including any ampersand that marks a shortcut key. The action
    // is looked up once more after the wait.
    if (!QTest::qWaitFor([&] { return shownAction() != nullptr; }, 30'000))
        return false;
    QAction* const action = shownAction();
    // The first widget that the action was added to is taken as its menu, so that must be the menu
    // shown. Clicking there, unlike triggering the action, also closes the menu as a user's click
    // would.
    auto* const menu = qobject_cast<QMenu*>(action->associatedWidgets().first());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    return true;
}
