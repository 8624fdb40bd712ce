// What must never happen while a user walks through the product: the pages' script errors, and Qt's warnings about
// connections, style sheets, layouts and missing files.
#pragma once

#include <QMutex>
#include <QObject>
#include <QSet>
#include <QStringList>

class QWebFrame;
class QWidget;

/// Make one for the whole test executable, before anything that may warn. Messages still reach the test's log.
class JourneyFaults : public QObject
{
    Q_OBJECT

public:
    JourneyFaults();
    ~JourneyFaults() override;

    /// Also collects the script errors of every page in the window's web views, now and after each reload.
    void watchPages(const QWidget* window);
    /// What went wrong since the last call.
    QStringList take();
    /// Fails the running test with what went wrong since the last call, if anything did.
    void verifyNone();

    /// Whether Qt's message is one of the warnings that a journey must not see.
    static bool isFault(const QString& message);

public slots:
    /// Called by the watched pages' scripts.
    void report(const QString& fault);

private:
    void watchFrame(QWebFrame* frame);

    QMutex m_mutex;
    QStringList m_faults;
    QSet<QWebFrame*> m_frames;
};
