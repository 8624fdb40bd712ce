#include "media/CPluginDownLoad.h"

#include "common/CUrlInfo.h"
#include "common/Constants.h"
#include "common/Dpi.h"
#include "common/FileName.h"
#include "common/Palette.h"
#include "common/log/Log.h"
#include "controls/PopupWindow.h"
#include "controls/Skin.h"
#include "controls/StyleSheets.h"
#include "controls/WindowDragger.h"
#include "media/PlayerLocations.h"
#include "ui_CPluginDownLoad.h"

#include <QCryptographicHash>
#include <QDir>
#include <QNetworkReply>

#include <algorithm>
#include <chrono>
#include <utility>

using namespace std::chrono_literals;

namespace {

constexpr int titleStripHeight = 142;
constexpr auto stallLimit = 60s;
constexpr QFile::Permissions executable = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;

bool isPlayerPresent()
{
    const QStringList paths = playerLocations();
    return std::any_of(paths.begin(), paths.end(), qOverload<const QString&>(&QFile::exists));
}

/// No file matches while the URL table names no digest.
bool hasConfiguredDigest(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return file.open(QIODevice::ReadOnly) && hash.addData(&file)
           && hash.result().toHex() == CUrlInfo::getPluginDownloadDigest().trimmed().toLower();
}

} // namespace

CPluginDownLoad::CPluginDownLoad(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::CPluginDownLoad>())
    , m_url(CUrlInfo::getPluginDownloadUrl())
{
    m_ui->setupUi(this);
    makeFrameless(this, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    // The page below waits for the answer and takes no pointer meanwhile, as under any modal dialog.
    setWindowModality(Qt::WindowModal);
    new WindowDragger(this);
    m_ui->widget->setTitleHeight(titleStripHeight);
    m_ui->btnDownLoad->setStyleType(PushButtonEx::Primary);
    m_ui->btnFinish->setStyleType(PushButtonEx::Primary);
    showState(State::Offer);

    connect(m_ui->btnCancel, &PushButtonEx::clicked, this, &CPluginDownLoad::slot_Cancel);
    connect(m_ui->btnDownLoad, &PushButtonEx::clicked, this, &CPluginDownLoad::slot_DownLoad);
    connect(m_ui->btnFinish, &PushButtonEx::clicked, this, &CPluginDownLoad::slot_Finish);
    connect(m_ui->btnClose, &CIconButtonEx::clicked, this, &CPluginDownLoad::slot_BtnClose);
    connect(&m_stallTimer, &QTimer::timeout, this, &CPluginDownLoad::slot_DownLoadingTimeOut);

    dpiScaleWidget(this);
    setStyleSheet(loadStyleSheet("media/CPluginDownLoad", {{"accent", accentColor()}, {"border", colorLightGrey}}));
}

CPluginDownLoad::~CPluginDownLoad()
{
    abortDownload();
}

void CPluginDownLoad::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        showTexts();
}

void CPluginDownLoad::slot_Cancel()
{
    abortDownload();
    close();
}

void CPluginDownLoad::slot_DownLoad()
{
    if (isPlayerPresent()) {
        logDebug("File exists");
        showState(State::AlreadyPresent);
    } else if (!openTemporaryFile()) {
        logDebug("File can not write");
        showState(State::Failed);
    } else if (m_url.isEmpty()) {
        logDebug("Url is Empty");
        fail();
    } else {
        startRequest();
    }
}

void CPluginDownLoad::slot_Finish()
{
    close();
}

void CPluginDownLoad::slot_BtnClose()
{
    close();
}

void CPluginDownLoad::slot_httpFinished()
{
    m_stallTimer.stop();
    QNetworkReply* const reply = std::exchange(m_reply, nullptr);
    reply->deleteLater();
    if (reply->error() == QNetworkReply::NoError && install())
        showState(State::Finished);
    else
        fail();
}

void CPluginDownLoad::slot_httpReadyRead()
{
    const QByteArray bytes = m_reply->readAll();
    if (m_file.write(bytes) != bytes.size())
        abortDownload();
}

void CPluginDownLoad::slot_updateDataReadProgress(qint64 bytesRead, qint64 totalBytes)
{
    // A maximum of 0 makes the bar show that the total is unknown.
    m_ui->progressBar->setMaximum(static_cast<int>(qMax<qint64>(totalBytes, 0)));
    m_ui->progressBar->setValue(static_cast<int>(bytesRead));
    m_stallTimer.start(stallLimit);
}

void CPluginDownLoad::slot_DownLoadingTimeOut()
{
    abortDownload();
}

void CPluginDownLoad::showState(State state)
{
    m_state = state;
    const bool hasPlayer = state == State::Finished || state == State::AlreadyPresent;
    m_ui->stackedWidget->setCurrentWidget(state == State::Downloading ? m_ui->page2 : m_ui->page1);
    m_ui->btnDownLoad->setVisible(state == State::Offer || state == State::Failed);
    m_ui->btnFinish->setVisible(hasPlayer);
    m_ui->btnCancel->setVisible(!hasPlayer);
    showTexts();
}

void CPluginDownLoad::showTexts()
{
    m_ui->retranslateUi(this);
    m_ui->btnClose->setUpAsCloseButton();
    (m_state == State::Downloading ? m_ui->lblDowning : m_ui->lblNotice)->setText(notice());
    m_ui->btnDownLoad->setText(m_state == State::Failed ? QObject::tr("videoMsgReDownload") : QObject::tr("download"));
    m_ui->btnFinish->setText(tr("完成"));
    m_ui->btnCancel->setText(tr("取消"));
}

QString CPluginDownLoad::notice() const
{
    switch (m_state) {
    case State::Offer:
        return QObject::tr("downVidioPlugin");
    case State::Downloading:
        return QObject::tr("downloadWaiting");
    case State::Finished:
        return QObject::tr("downFinish");
    case State::Failed:
        return QObject::tr("downFail");
    case State::AlreadyPresent:
        return QObject::tr("pluginExisted");
    }
    return {};
}

bool CPluginDownLoad::openTemporaryFile()
{
    for (const QString& player : playerLocations()) {
        QDir().mkpath(QFileInfo(player).path());
        m_file.setFileName(player + tmpSuffix);
        m_file.remove();
        if (m_file.open(QIODevice::WriteOnly))
            return true;
        logDebug("File:" + m_file.fileName() + " creat failed!");
    }
    return false;
}

void CPluginDownLoad::startRequest()
{
    m_ui->progressBar->setValue(0);
    showState(State::Downloading);

    m_reply = m_manager.get(QNetworkRequest(QUrl(m_url + '/' + playerExecutable)));
    connect(m_reply, &QNetworkReply::finished, this, &CPluginDownLoad::slot_httpFinished);
    connect(m_reply, &QNetworkReply::readyRead, this, &CPluginDownLoad::slot_httpReadyRead);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &CPluginDownLoad::slot_updateDataReadProgress);
    m_stallTimer.start(stallLimit);
    logDebug("start downing");
}

void CPluginDownLoad::abortDownload()
{
    QNetworkReply* const reply = std::exchange(m_reply, nullptr);
    if (!reply)
        return;

    m_stallTimer.stop();
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    fail();
}

bool CPluginDownLoad::install()
{
    // The digest is taken of what reached the disk, so it also shows a write that failed on closing.
    m_file.close();
    const QString path = m_file.fileName();
    if (!hasConfiguredDigest(path)) {
        logError("The downloaded player does not have the digest that the URL table names");
        return false;
    }
    return m_file.setPermissions(m_file.permissions() | executable) && moveReplacing(path, withoutTmpSuffix(path));
}

void CPluginDownLoad::fail()
{
    m_file.remove();
    showState(State::Failed);
}

#include "moc_CPluginDownLoad.cpp"
