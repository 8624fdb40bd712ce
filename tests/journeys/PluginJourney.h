// Drives the built plug-in as a user would: loaded by the stand-in client, signed in as the seeded user, against the
// stand-in services.
#pragma once

#include "StandInHost.h"
#include "support/TestServices.h"

#include <QAbstractButton>
#include <QTest>

#include <functional>

/// Make one for the whole test executable: the plug-in keeps its windows until the process ends.
class PluginJourney : public QObject
{
    Q_OBJECT

public:
    /// One event that the plug-in delivered to the client, before the client answered it.
    struct Request
    {
        int code;
        QString receiverId;
        QString senderId;
        bool async;
        QByteArray payload;
    };

    PluginJourney();
    ~PluginJourney() override;

    StandInHost& host() { return m_host; }
    TestServices& services() { return m_services; }
    QWidget* window() const { return m_host.window(); }

    /// The widget of that object name in the social window, or null.
    template <typename Widget = QWidget>
    Widget* find(const QString& name) const
    {
        return window()->findChild<Widget*>(name);
    }
    /// A left click in the middle of the named button of the social window, once the button has acted on it.
    void click(const QString& buttonName);
    /// Shows the page in the social window at the size every journey uses, and whether the window came up.
    [[nodiscard]] bool show(StandInHost::Page page);
    /// The page that the social window shows in front, by its class, or "none".
    QString pageInFront() const;
    /// The page in front and the tab and tools of the window's strip, also while a detail view's back bar stands in
    /// the strip's place.
    QString stripState() const;

    /// How many posts the services gave to their latest request under the key, from a list of the posts that the
    /// test picks, as the sender sees them: what the list in front shows once it has drawn the reply whole. A slow
    /// machine draws a reply in slices, and a list left before its last slice gets the rest on the way back.
    int postsAnswered(const QString& key,
                      const std::function<bool(const standin::Post&, const standin::Request&)>& wanted = {});

    /// Who likes the post of that id, as the services list them: the user ids in their order.
    QStringList likersListed(const QString& statusId);
    /// How many comments the services keep for the post of that id, or -1 when they have none such.
    int commentsKept(const QString& statusId);

    /// Every request since the last clear, once the posted ones have arrived.
    QList<Request> requests();
    /// Also forgets those that were posted before and have not arrived yet.
    void clearRequests();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TestServices m_services;
    StandInHost m_host;
    QList<Request> m_requests;
};
