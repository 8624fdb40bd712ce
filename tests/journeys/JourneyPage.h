// One of the shipped pages in the social window's web views, driven by a user's mouse and keys.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <limits>

class QWebElement;
class QWebFrame;
class QWebView;
class QWidget;

/// What a listed post says of the comments that its list leaves out, for a post of that many of which the list
/// shows those listed: a list is drawn with the first three.
QString unseenCommentsLine(int comments, int listed = 3);

class JourneyPage
{
public:
    /// The page is found by the file name of its address, for example "forumIndex.html".
    JourneyPage(const QWidget* window, QString fileName);

    /// The view that shows the page, or null while there is none.
    QWebView* view() const;
    QWebFrame* frame() const;

    int count(const QString& selector) const;
    QString text(const QString& selector) const;
    QString attribute(const QString& selector, const QString& name) const;
    /// The selector of the first of the first elements that match for which the test holds, or empty.
    QString firstWhere(const QString& selector, const std::function<bool(const QWebElement&)>& test,
                       int within = std::numeric_limits<int>::max()) const;
    /// The selector of the first comment under the element that reads the text, or empty.
    QString commentReading(const QString& within, const QString& text) const;
    /// The user ids of the likers that the praise line of the post names, in its order.
    QStringList likersShown(const QString& post) const;

    /// A left click in the middle of the first element that matches, scrolled into view first. False if none does.
    [[nodiscard]] bool click(const QString& selector) const;
    /// A right click on the first element that matches, which the page answers with the program's menu.
    void openMenuOn(const QString& selector) const;
    /// Types into the element that has the focus, then sends it with Ctrl+Return.
    void typeAndSend(const QString& text) const;
    /// Scrolls to the end of the page with the End key, as a user who wants more would.
    void scrollToEnd() const;

private:
    const QWidget* m_window;
    QString m_fileName;
};
