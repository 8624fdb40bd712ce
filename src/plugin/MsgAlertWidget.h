// The floating bubble that tells how many new notices wait, with the avatar of the latest sender.
#pragma once

#include <QWidget>

#include <memory>

class HttpResponseData;

namespace Ui {
class MsgAlertWidget;
}

/// The social window places it and shows it; a left click on the avatar or the text hides it and asks for the
/// notices.
class MsgAlertWidget : public QWidget
{
    Q_OBJECT

public:
    static MsgAlertWidget* instance();
    ~MsgAlertWidget() override;

    /// An empty photo name leaves the avatar as it is.
    void setMessageCount(int count, const QString& senderPhoto);
    /// From the cache, or else fetched while the default head shows.
    void setSenderAvatar(const QString& senderPhoto);
    bool hasMessages() const { return m_msgCount != 0; }

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void slot_downPicDone(const HttpResponseData& data);

signals:
    void signal_showNoticePage();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MsgAlertWidget();

    std::unique_ptr<Ui::MsgAlertWidget> m_ui;
    int m_msgCount = 0;
    /// The photo that the avatar should show; a download of another one comes too late.
    QString m_senderPhoto;
};
