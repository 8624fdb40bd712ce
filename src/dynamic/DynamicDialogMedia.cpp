#include "dynamic/DynamicDialog.h"

#include "common/CommonFun.h"
#include "common/FileName.h"
#include "controls/ErrorMessage.h"
#include "data/CUserInfo.h"
#include "data/HttpRequestInfo.h"
#include "data/HttpResponseData.h"
#include "dynamic/DynamicManager.h"
#include "dynamic/page/FeedWebView.h"
#include "dynamic/page/PictureSaving.h"
#include "dynamic/page/ViewInFront.h"
#include "feed/FeedFiles.h"
#include "feed/HtmlScanner.h"
#include "host/MurmelEventProcess.h"
#include "http/HttpFunNew.h"
#include "media/VideoLauncher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWebFrame>

namespace {

const QLatin1String thumbnailMark(".256x256_100");

/// The source of a picture in the page as a file of this machine.
QString localPicture(const QString& source)
{
    QString path = source;
    if (path.startsWith(QLatin1String("file:///")))
        path.remove(0, 8);
    if (!QFileInfo::exists(path))
        path = QUrl::fromPercentEncoding(path.toLatin1());
    return QFileInfo(path).absoluteFilePath();
}

/// The page keeps a copy of each picture of a post, in its tile. Heads, cards and emoticons are pictures of the page
/// too, and a head may lie in the picture cache under a name of its own.
bool isPostPicture(const HtmlToken& token)
{
    return token.opens("img")
           && token.attribute("class").value_or(QString()).split(' ', Qt::SkipEmptyParts).contains("picture-file");
}

} // namespace

bool DynamicDialog::downloadBigPicture(const QString& path)
{
    const QString thumbnail = localPicture(path);
    const int mark = thumbnail.indexOf(thumbnailMark);
    // Only a thumbnail in the picture cache leads to a full-size picture that may be written.
    if (mark < 0 || !isDirectlyInside(thumbnail, FeedFiles::pictureFolder()))
        return false;
    const QString fullPath = thumbnail.left(mark);
    const QString name = QFileInfo(fullPath).fileName();
    if (!isSafeFileName(name) || QFileInfo::exists(fullPath))
        return false;
    if (m_bigPicturesUnderWay.contains(fullPath))
        return true;
    m_bigPicturesUnderWay.insert(fullPath);
    const int point = name.lastIndexOf('.');
    const QString base = point < 0 ? name : name.left(point);

    HttpRequestInfo request;
    request.setRequestType(HttpRequestInfo::DownloadStoredFile);
    request.setObjectId(base);
    request.setFileName(name);
    request.setFilePath(fullPath);
    request.setTransferId(base);
    auto* const transfer = new CHttpFunNew;
    connect(transfer, &CHttpFunNew::signal_httpRequestFinished, this, &DynamicDialog::slot_downSelfPic);
    transfer->httpRequest(request);
    return true;
}

void DynamicDialog::savePicture(const QString& source, bool rememberFolder)
{
    // A thumbnail is no copy of the picture: the full one is saved, once it is here.
    const QString shown = localPicture(source);
    const int mark = shown.indexOf(thumbnailMark);
    const QString full = mark < 0 ? QString() : shown.left(mark);
    if (!full.isEmpty() && QFileInfo::exists(full)) {
        savePictureAs(full, rememberFolder);
    } else if (!full.isEmpty() && downloadBigPicture(shown)) {
        m_pictureToSave = full;
        m_rememberSaveFolder = rememberFolder;
    } else {
        savePictureAs(source, rememberFolder);
    }
}

void DynamicDialog::slot_downSelfPic(const HttpResponseData& data)
{
    const QString file = QFileInfo(withoutTmpSuffix(data.getFilePath())).absoluteFilePath();
    m_bigPicturesUnderWay.remove(file);
    const bool saveIt = !m_pictureToSave.isEmpty() && file == m_pictureToSave;
    if (saveIt)
        m_pictureToSave.clear();
    if (!data.getErrorString().isEmpty()) {
        if (saveIt)
            ErrorMessage::inform(QObject::tr("tip"), QObject::tr("saveas") + QObject::tr("fail"));
        return;
    }
    if (!isDirectlyInside(file, FeedFiles::pictureFolder()))
        return;
    const QString partial = file + tmpSuffix;
    if (QFileInfo::exists(partial))
        moveReplacing(partial, file);
    page()->call("updateBigPic", data.getTransferId(), CommonFun::toFileUrl(file));
    if (saveIt)
        savePictureAs(file, m_rememberSaveFolder);
}

void DynamicDialog::downloadVideoPhoto(const QString& id, const QString& name)
{
    // The name comes from the page; it may only name a file of the video cache.
    if (!isSafeFileName(name))
        return;
    QDir().mkpath(FeedFiles::videoFolder());
    DynamicManager::instance()->downloadFile(id, FeedFiles::videoFolder() + name);
}

void DynamicDialog::playVideo(const QString& id, const QString& path, const QString& rotate)
{
    const QString file = QFileInfo(CommonFun::fromFileUrl(path)).absoluteFilePath();
    if (!isDirectlyInside(file, FeedFiles::videoFolder()))
        return;
    m_videos->play(id, file, rotate);
}

void DynamicDialog::slot_PlayAudioError()
{
    m_videos->offerPlayerDownload();
}

QStringList DynamicDialog::collectPagePictures(const QString& html)
{
    // Pictures that still wait for their full size carry that hint, and have nothing to show yet.
    const QString waitingHint = QObject::tr("doubleclickorginalpic");
    const QString pictures = FeedFiles::pictureFolder();
    const QString pageImages = CommonFun::userInfo()->getMsgFileAbsolutePath() + "/index/images/";
    QStringList files;
    HtmlScanner scanner(html);
    while (!scanner.atEnd()) {
        const HtmlToken token = scanner.next();
        if (!isPostPicture(token) || (!waitingHint.isEmpty() && token.source.contains(waitingHint)))
            continue;
        const QString source = token.attribute("src").value_or(QString());
        if (source.isEmpty())
            continue;
        // An emoticon of the text is no picture to page through.
        if (source.contains(QLatin1String("Emotion")))
            continue;
        const QString name = QFileInfo(CommonFun::fromFileUrl(source)).fileName();
        const QString file = (source.contains(QLatin1String("failed.png")) ? pageImages : pictures) + name;
        if (!name.isEmpty() && QFileInfo::exists(file))
            files.append(QFileInfo(file).absoluteFilePath());
    }
    return files;
}

void DynamicDialog::slot_viewImage(const QString& strPicPath)
{
    // The client finds the picture among the others by its path, as they are listed.
    MurmelEventProcess::viewImage(localPicture(strPicPath),
                                  collectPagePictures(htmlOfViewInFront(page()->page()->mainFrame())));
}

void DynamicDialog::collectMenuItem()
{
    QString id = m_contextItem;
    if (id.startsWith(QLatin1String("box_")))
        id.remove(0, 4);
    else if (id.startsWith(QLatin1String("show_")))
        id.remove(0, 5);
    DynamicManager::instance()->collectDynamic(id);
}
