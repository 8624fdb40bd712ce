// Shows the host's person card for a user whose avatar the pointer rests on, half a second after it arrived.
#pragma once

#include <QMap>
#include <QObject>

#include <functional>

class QTimer;

class PersonCardHover : public QObject
{
    Q_OBJECT

public:
    /// cardX gives the card's left edge on the screen at the moment it is shown.
    PersonCardHover(std::function<int()> cardX, QObject* parent);

    /// The pointer has entered the user's avatar. The service account has no card.
    void enter(const QString& uid);
    /// The pointer has left it: a card that is waiting stays away, and one that is shown goes.
    void leave(const QString& uid);
    /// Forgets every avatar, as when the page is filled anew.
    void clear();

private:
    void showCard();

    std::function<int()> m_cardX;
    QTimer* m_timer;
    QMap<QString, bool> m_pointerOn;
    QString m_pendingUid;
};
