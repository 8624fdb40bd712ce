// The dialog that offers to fetch the player program, and installs it if it is the one we expect.
#pragma once

#include <QFile>
#include <QNetworkAccessManager>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace Ui {
class CPluginDownLoad;
}

/// Only the cancel button stops a download: behind a closed dialog it goes on.
class CPluginDownLoad : public QWidget
{
    Q_OBJECT

public:
    explicit CPluginDownLoad(QWidget* parent = nullptr);
    ~CPluginDownLoad() override;

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void slot_Cancel();
    void slot_DownLoad();
    void slot_Finish();
    void slot_BtnClose();
    void slot_httpFinished();
    void slot_httpReadyRead();
    void slot_updateDataReadProgress(qint64 bytesRead, qint64 totalBytes);
    void slot_DownLoadingTimeOut();

private:
    enum class State { Offer, Downloading, Finished, Failed, AlreadyPresent };

    void showState(State state);
    void showTexts();
    QString notice() const;
    bool openTemporaryFile();
    void startRequest();
    void abortDownload();
    bool install();
    void fail();

    std::unique_ptr<Ui::CPluginDownLoad> m_ui;
    State m_state = State::Offer;
    QString m_url;
    QNetworkAccessManager m_manager; ///< Not the client's: the login cookie has no business with this server.
    QNetworkReply* m_reply = nullptr;
    QFile m_file; ///< The player under its temporary name.
    QTimer m_stallTimer{this};
};
