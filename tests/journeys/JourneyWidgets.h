// The plug-in's own windows as a journey meets them: pop-ups, notices and the picture pop-up's file dialog.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class JourneyPage;
class QListView;

namespace journeyWidgets {

inline bool isShown(const QWidget* widget)
{
    return widget && widget->isVisible();
}

/// The shown top-level window or child window of that class, the last one made when there are several.
QWidget* shownWindow(const char* className);
/// The notices that the pages have shown over themselves and not yet deleted, watched as they close by themselves.
QList<QPointer<const QWidget>> noticesNow();
/// The texts of the notices shown now that were not there before.
QStringList newNotices(const QList<QPointer<const QWidget>>& before);
/// Clicks the page's element and waits for the notices that the pages show for it: their texts joined by "|", or
/// what kept them from showing.
QString noticesAfterClick(const JourneyPage& page, const QString& selector);
/// The pop-up's pictures whose upload has finished: their tiles show the picture. None while it is hidden.
int uploadedPictures(const QWidget* pictures);
/// A small picture to attach, written into the folder; empty when it could not be written.
QString writePicture(const QString& folder, const QString& name);
/// Picks the file in the dialog that the picture pop-up's add button opens. The caller waits for the upload.
void pickPicture(QWidget* pictures, const QString& path);
/// Clicks the named button of the window of that class once the window shows, as the user answers a question
/// that a click is about to ask in a window of its own.
void pressWhenShown(const char* className, const QString& buttonName);

/// Chooses the action of that text in the menu that a page opened, once it shows, and whether there was one.
bool chooseInShownMenu(const QString& text);

/// The client's window of that title that is shown, or null.
QWidget* clientWindow(const QString& title);
/// The composer's vote card shown on the screen, or null. A removed card may linger hidden until it is deleted.
QWidget* voteCard();
/// Makes a vote in the client's vote page, which a composer's vote tool opened, and waits for its card. The
/// caller checks QTest::currentTestFailed().
void makeVote(const QString& title);

/// The forum's list of pages and boards at the window's side.
QListView* boardList(const QWidget* window);
/// Clicks the row of the forum's list that has the key, and whether there is one.
bool clickRow(const QWidget* window, const QString& key);

} // namespace journeyWidgets
