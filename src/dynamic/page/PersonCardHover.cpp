/*
 * Delays a person card until the pointer has rested on one avatar. enter() marks the user and
 * starts the timer, leave() clears the mark, and showCard() checks the mark again when the timer
 * fires.
 */
#include "dynamic/page/PersonCardHover.h"

#include "common/CommonFun.h"
#include "common/Dpi.h"
#include "host/MurmelEventProcess.h"

#include <QApplication>
#include <QCursor>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

constexpr auto restingTime = 500ms;
constexpr int cardOffset = 60;
const QLatin1String serviceAccountId("kv6005626532");

} // namespace

PersonCardHover::PersonCardHover(std::function<int()> cardX, QObject* parent)
    : QObject(parent)
    , m_cardX(std::move(cardX))
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    m_timer->setInterval(restingTime);
    connect(m_timer, &QTimer::timeout, this, &PersonCardHover::showCard);
}

void PersonCardHover::enter(const QString& uid)
{
    // Matches the id anywhere in the uid, so a longer form that contains it is skipped too.
    if (uid.contains(serviceAccountId))
        return;
    m_pointerOn.insert(uid, true);
    m_pendingUid = uid;
    // Starting a running timer restarts it: with A entered at 0 ms and B at 300 ms, only B's card
    // is due, at 800 ms.
    m_timer->start();
}

void PersonCardHover::leave(const QString& uid)
{
    // The timer keeps running; the false mark is what stops showCard().
    m_pointerOn.insert(uid, false);
    MurmelEventProcess::hidePersonInfo();
}

void PersonCardHover::clear()
{
    // A missing user counts as not pointed at, so this also cancels a waiting card.
    m_pointerOn.clear();
}

void PersonCardHover::showCard()
{
    // A modal dialog opened over the page while the pointer rested: the page is not what it points at now.
    if (!m_pointerOn.value(m_pendingUid, false) || QApplication::activeModalWidget())
        return;
    MurmelEventProcess::showPersonInfo(CommonFun::toJid(m_pendingUid), m_cardX(), QCursor::pos().y(),
                                       dpiScale(cardOffset), false, false);
}

#include "moc_PersonCardHover.cpp"
