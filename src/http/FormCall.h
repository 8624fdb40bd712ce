// One call of a service: posts a form with the login cookie, monitors each send, repeats as the policy says.
#pragma once

#include "http/CallPolicy.h"
#include "http/Form.h"
#include "http/MonitorLog/MonitorRecord.h"

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QObject>

#include <functional>
#include <optional>

class CHttpSession;
class QTimer;

/// Deletes itself when it has ended. Nothing is reported before control returns to the event loop.
class FormCall : public QObject
{
    Q_OBJECT

public:
    /// Runs once with the outcome, good or bad, unless the login has expired or the call is cancelled.
    using Reader = std::function<void(FormReply&)>;

    /// From this size on, an accepted body that the policy prepares is read off the GUI thread first.
    static constexpr qsizetype largeBody = 1 << 20;

    FormCall(CallPolicy policy, Reader reader, QObject* parent);

    void post(const QString& url, const Form& form);
    /// The form that repeats send in place of the first one.
    void setRepeatForm(const Form& form);
    /// Aborts the request, or drops the body being prepared, and ends the call without its reader.
    void cancel();
    /// Aborts the request, which the reader then hears of as a failed send.
    void abort();

signals:
    /// A send failed or timed out; comes before the repeat or the reader.
    void sendFailed(const FormReply& reply);
    /// The call's own timer ran out; comes before the send is aborted and judged.
    void timedOut();
    /// The call is about to end without its reader.
    void loginExpired();
    /// The last signal on every path.
    void ended();

private:
    void send();
    void handleReply(QNetworkReply* networkReply);
    void handleTimeout();
    void handleFailure(FormReply& reply, bool repeatable);
    void finish(FormReply& reply);
    void prepare(const FormReply& reply);
    void readPrepared();
    void read(FormReply& reply);
    void abandon();
    void end();
    void noteReply(const FormReply& reply);
    void monitor();

    const CallPolicy m_policy;
    const Reader m_reader;
    CHttpSession* const m_session;
    QTimer* const m_timer;
    QString m_url;
    Form m_form;
    std::optional<Form> m_repeatForm;
    int m_sends = 0;
    bool m_ended = false;
    MonitorRecord m_record;
    QElapsedTimer m_clock;
    /// While a large body is prepared: the reply that the reader is to get, and the preparation's progress.
    FormReply m_arrived;
    QFutureWatcher<std::any>* m_preparation = nullptr;
};
