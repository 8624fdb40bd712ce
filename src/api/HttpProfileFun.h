// The client of the profile service: contact cards, the labels that users give each other, e-mail addresses.
#pragma once

#include "api/ProfileParsers.h"
#include "data/HttpResponseData.h"
#include "data/VcardRequestData.h"
#include "http/FormClient.h"

/// Serves one call and then deletes itself. A call ends in one of its signals, unless the login has expired.
class HttpProfileFun : public FormClient
{
    Q_OBJECT

public:
    explicit HttpProfileFun(QObject* parent = nullptr);

    void getVcardInfo(const VcardRequestData& data);
    void updateVcard(const QString& vCardJson);
    /// "user" is an id or a JID; confirm "1" asks for the labels that the person has accepted.
    void getUserLabels(const QString& user, const QString& confirm);
    /// labelFlag "0" labels a friend (fourth argument: the friend's JID), "1" oneself (the label's source).
    void addUserLabels(const QString& labelFlag, const QString& label, const QString& userId,
                       const QString& friendOrSource);
    void deleteLabel(const QString& labelId, const QString& userId);
    void confirmLabel(const QString& labelId, const QString& userId);
    /// byRoom: "ids" names a group chat, whose members' addresses come back.
    void getEmails(const QString& ids, bool byRoom);
    /// Through the file service; ends with signal_downloadAvatarFinished.
    void downloadAvatar(const QString& ownerId, const QString& photoName, const QString& targetPath, int tag);

signals:
    /// The service has no card for the user.
    void signal_getVcardInfoSuccess(const QString& username);
    void signal_getVcardInfo(const VcardInfo& info);
    void signal_getVcardInfoFail(const QString& username);
    void signal_updateVcard();
    void signal_updateVcardFail();
    /// Label texts by label id.
    void signal_getConfirmLabels(const QString& jid, const QMap<QString, QString>& labels);
    /// Label ids by who gave them, and label texts by label id.
    void signal_getUnconfirmLabels(const QMap<QString, QStringList>& idsBySource, const QMap<QString, QString>& labels);
    void signal_getUserLabelsFail();
    void signal_addUserLabels(const LabelData& label);
    void signal_addUserLabelsFail();
    void signal_deleteLabel();
    void signal_deleteLabelFail();
    void signal_confirmLabel();
    void signal_confirmLabelFail();
    void signal_downloadAvatarFinished(const HttpResponseData& data);
    /// Empty after a failure.
    void signal_getEmailResult(const QString& strEmail);

private slots:
    void slot_getVcardFinished(FormReply& formReply);
    void slot_updateVcardFinished(FormReply& formReply);
    void slot_getUserLabelsFinished(FormReply& formReply);
    void slot_addUserLabelsFinished(FormReply& formReply);
    void slot_deleteLabelFinished(FormReply& formReply);
    void slot_confirmLabelFinished(FormReply& formReply);
    void slot_getEmailsFinished(FormReply& formReply);

private:
    void logFailedSend(const FormReply& reply) override;
    /// A label is deleted or confirmed with the same form.
    using Outcome = void (HttpProfileFun::*)();
    static Form labelForm(const QString& labelId, const QString& userId);
    void emitLabelChange(FormReply& formReply, Outcome succeeded, Outcome failed);

    VcardRequestData m_cardRequest;
    QString m_user;
    QString m_confirm;
};
