/*
 * Turns chosen files into tiles and follows their uploads. slot_addImage() filters the files,
 * gives each new tile an upload id and a path, and starts it; slot_uploadPictureDone() finds the
 * tile again by that id. No list of running uploads is kept: a tile's page is its state, from
 * which updatePublishState() and uploadedTiles() work out whether publishing may go on and which
 * pictures count. After a change to m_pictureTiles, layoutTiles() has to rebuild the grid, and
 * updatePublishState() has to run where an upload may be affected.
 */
#include "composer/ImageUpload.h"

#include "common/CommonFun.h"
#include "common/Dpi.h"
#include "common/Palette.h"
#include "composer/ImageWidget.h"
#include "controls/BaseDialogEx.h"
#include "controls/StyleSheets.h"
#include "dynamic/DynamicManager.h"
#include "ui_ImageUpload.h"

#include <QDateTime>
#include <QFileDialog>
#include <QImageReader>
#include <QPointer>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int maxPictures = 9;
constexpr int tilesPerRow = 3;
// That is 6291456 bytes; a file of exactly this size is still accepted.
constexpr qint64 maxFileSize = 6 * 1024 * 1024;
constexpr int titleHeight = 35;

// The hash tells apart the files of one choice, which may get their ids within the same
// millisecond. The 17 digits of the time tell apart two uploads of the same file.
QString newUploadId(const QString& path)
{
    return CommonFun::md5Hex(path) + QDateTime::currentDateTime().toString("yyyyMMddhhmmsszzz");
}

/// Tells the user once when it leaves any out.
QStringList withoutOversizedFiles(const QStringList& paths)
{
    QStringList accepted;
    // QFileInfo reports size 0 for a file that does not exist, so such a path passes here and is
    // left for isPicture() to refuse.
    std::copy_if(paths.cbegin(), paths.cend(), std::back_inserter(accepted),
                 [](const QString& path) { return QFileInfo(path).size() <= maxFileSize; });
    if (accepted.size() < paths.size()) {
        BaseDialogEx(nullptr, QObject::tr("tip"), QObject::tr("imgcannotoversix"), BaseDialogEx::PromptPage,
                     BaseDialogEx::CloseButton | BaseDialogEx::OkButton, BaseDialogEx::NoIcon)
            .execDialog();
    }
    return accepted;
}

/// A file whose content is no picture, whatever its name says.
bool isPicture(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.canRead();
}

} // namespace

ImageUpload::ImageUpload(QWidget* parent)
    : PopupWindow(parent)
    , m_ui(std::make_unique<Ui::ImageUpload>())
{
    m_ui->setupUi(this);
    setWindowTitle(QObject::tr("addimg"));
    m_ui->backWidget->setTitleHeight(titleHeight);
    m_ui->btnClose->setUpAsCloseButton();
    dpiScaleWidget(this);
    setFixedSize(m_ui->backWidget->minimumSize());
    applyStyles();
    createAddTile();

    connect(m_ui->btnClose, &CIconButtonEx::clicked, this, &ImageUpload::slot_close);
    connect(DynamicManager::instance(), &DynamicManager::signal_uploadPictureDone, this,
            &ImageUpload::slot_uploadPictureDone);
}

ImageUpload::~ImageUpload() = default;

ImageUpload* ImageUpload::instance()
{
    static QPointer<ImageUpload> window;
    // The QPointer turns null by itself when the window is destroyed, so no stale pointer is
    // handed out.
    if (!window)
        window = new ImageUpload;
    return window;
}

void ImageUpload::applyStyles()
{
    setStyleSheet(loadStyleSheet("composer/ImageUpload"));
    // The handle always shows, since nothing else tells of the rows below the first.
    m_ui->scrollArea->verticalScrollBar()->setStyleSheet(scrollBarStyle());
}

void ImageUpload::createAddTile()
{
    m_ui->imageGridLayout->setAlignment(Qt::AlignLeft);
    // Parented after it is made, like the picture tiles: made with its parent, its button lost its picture.
    m_addTile = new ImageWidget;
    m_addTile->setParent(m_ui->middleWidget);
    m_addTile->setPage(ImageWidget::AddPage);
    connect(m_addTile, &ImageWidget::signal_addImage, this, &ImageUpload::slot_addImage);
    layoutTiles();
}

QList<ImageWidget*> ImageUpload::uploadedTiles() const
{
    QList<ImageWidget*> tiles;
    // The public lists of names, file sizes and pixel sizes are built from this one, so the same
    // index means the same picture in each. Tiles that are still uploading or have failed are left
    // out.
    std::copy_if(m_pictureTiles.cbegin(), m_pictureTiles.cend(), std::back_inserter(tiles),
                 [](const ImageWidget* tile) { return tile->page() == ImageWidget::ThumbnailPage; });
    return tiles;
}

QStringList ImageUpload::pictureNames() const
{
    QStringList names;
    // Id "a42" with suffix "png" gives "a42.png"; without a suffix the id stands alone, with no
    // dot at its end.
    for (const ImageWidget* tile : uploadedTiles())
        names << (tile->suffix().isEmpty() ? tile->picId() : tile->picId() + '.' + tile->suffix());
    return names;
}

QStringList ImageUpload::pictureFileSizes() const
{
    QStringList sizes;
    for (const ImageWidget* tile : uploadedTiles())
        sizes << tile->fileSizeText();
    return sizes;
}

QList<QSize> ImageUpload::pictureSizes() const
{
    QList<QSize> sizes;
    for (const ImageWidget* tile : uploadedTiles())
        sizes << tile->pixelSize();
    return sizes;
}

void ImageUpload::insertPictureTile(ImageWidget* tile)
{
    tile->setParent(m_ui->middleWidget);
    m_pictureTiles.append(tile);
    // These connections have to exist before the tile's startUpload(), or the signal that disables
    // publishing is missed.
    connect(tile, &ImageWidget::signal_deleteImage, this, &ImageUpload::slot_deleteImage);
    connect(tile, &ImageWidget::signal_uploadStarted, this, &ImageUpload::updatePublishState);
}

void ImageUpload::takePicturesFrom(ImageUpload* other)
{
    // With 7 tiles here and 4 there, the first 2 move and the others stay where they are. mid()
    // makes a list of its own, so the loop may remove tiles from the other window's list.
    const QList<ImageWidget*> moving = other->m_pictureTiles.mid(0, maxPictures - m_pictureTiles.size());
    for (ImageWidget* tile : moving) {
        other->m_pictureTiles.removeOne(tile);
        // Without this, the old window would still answer the tile's signals, and a click on
        // delete would be handled by both windows.
        tile->disconnect(other);
        insertPictureTile(tile);
    }
    other->layoutTiles();
    layoutTiles();
    updatePublishState();
}

void ImageUpload::slot_addImage()
{
    // The dialogs run event loops, in which the opener may close this window.
    const QPointer<ImageUpload> self(this);
    QStringList paths = withoutOversizedFiles(selectPictureFiles());
    if (!self)
        return;
    // Refused here, the file would show a blank tile and go out as an empty picture.
    const qsizetype chosen = paths.size();
    paths.erase(std::remove_if(paths.begin(), paths.end(), [](const QString& path) { return !isPicture(path); }),
                paths.end());
    // Files dropped for their size are not counted here, since the user was already told of them.
    // After a cancelled dialog this compares 0 with 0, which takes back an earlier refusal.
    showRefusal(paths.size() < chosen);

    // With 7 tiles present and 4 files chosen, the first 2 are taken. The id and the path must be
    // set before startUpload(), which sends both.
    for (const QString& path : paths.mid(0, maxPictures - m_pictureTiles.size())) {
        auto* tile = new ImageWidget;
        tile->setUploadId(newUploadId(path));
        tile->setImagePath(path);
        insertPictureTile(tile);
        tile->startUpload();
    }
    layoutTiles();
}

QStringList ImageUpload::selectPictureFiles()
{
    const QString startFolder = m_lastFolder.isEmpty() ? CommonFun::getSavePicPath().replace('\\', '/') : m_lastFolder;
    const QPointer<ImageUpload> self(this);
    QStringList paths =
        QFileDialog::getOpenFileNames(nullptr, QObject::tr("selectpic"), startFolder, QObject::tr("picfiles"));
    if (!self)
        return {};

    // Reached after a cancelled choice too, so the window comes back to the front of the user's
    // work either way.
    showNormal();
    if (!paths.isEmpty()) {
        m_lastFolder = QFileInfo(paths.last()).absolutePath();
        if (m_lastFolder != startFolder)
            CommonFun::setSavePicPath(m_lastFolder);
    }
    return paths;
}

void ImageUpload::slot_uploadPictureDone(bool bSucced, const QString& uploadId, const QString& picId)
{
    for (ImageWidget* tile : std::as_const(m_pictureTiles)) {
        // An id that no tile here carries is ignored: the tile may have been deleted, or the
        // upload may belong to another window.
        if (tile->uploadId() != uploadId)
            continue;
        if (bSucced) {
            // Set before showThumbnail(), which makes the tile count as uploaded and so lets
            // pictureNames() use the id.
            tile->setPicId(picId);
            tile->showThumbnail();
        } else {
            tile->showFailed();
        }
    }
    updatePublishState();
}

void ImageUpload::slot_deleteImage(ImageWidget* senderWidget)
{
    removePictureTile(senderWidget);
    layoutTiles();
    updatePublishState();
}

void ImageUpload::removePictureTile(ImageWidget* tile)
{
    m_pictureTiles.removeOne(tile);
    // The request to delete comes from a signal of this very tile, so it must outlive the call.
    // Until the event loop deletes it, hiding keeps it out of sight.
    tile->hide();
    tile->deleteLater();
}

void ImageUpload::clearPictureTiles()
{
    while (!m_pictureTiles.isEmpty())
        removePictureTile(m_pictureTiles.first());
    layoutTiles();
}

void ImageUpload::removeTilesFromGrid()
{
    // takeAt() hands over the layout item, which has to be deleted here; the tile inside is not
    // deleted with it.
    while (const QLayoutItem* item = m_ui->imageGridLayout->takeAt(0))
        delete item;
}

void ImageUpload::layoutTiles()
{
    removeTilesFromGrid();
    int index = 0;
    for (ImageWidget* tile : m_pictureTiles + QList{m_addTile}) {
        // Index 4 goes to row 1, column 1. The add tile comes last, so with 9 pictures it gets
        // index 9 and is hidden.
        m_ui->imageGridLayout->addWidget(tile, index / tilesPerRow, index % tilesPerRow);
        tile->setVisible(index++ < maxPictures);
    }
    updateNotice();
}

void ImageUpload::showRefusal(bool refused)
{
    m_ui->refusalLabel->setText(refused ? QObject::tr("notapicture") : QString());
    m_ui->refusalLabel->setVisible(refused);
    // updateNotice() goes on setting the hidden count, so it is up to date when it shows again.
    for (QLabel* label : {m_ui->leftNotice, m_ui->noticeLabel, m_ui->rightNotice})
        label->setVisible(!refused);
}

void ImageUpload::updateNotice()
{
    m_ui->noticeLabel->setText(QString::number(maxPictures - m_pictureTiles.size()) + QObject::tr("photo"));
}

void ImageUpload::updatePublishState()
{
    // A failed tile does not hold publishing back. Working this out afresh from the pages spares a
    // counter that deletions, moves and retries would have to keep right.
    setCanPublish(std::none_of(m_pictureTiles.cbegin(), m_pictureTiles.cend(),
                               [](const ImageWidget* tile) { return tile->page() == ImageWidget::UploadingPage; }));
}

void ImageUpload::setCanPublish(bool canPublish)
{
    // Only changes are reported: when three uploads start together, the first emits false and the
    // other two nothing, and true follows once the last has ended.
    if (std::exchange(m_canPublish, canPublish) != canPublish)
        emit signal_beginUpLoadImg(canPublish);
}

void ImageUpload::slot_close()
{
    // Publishing is not updated here, because closeEvent() enables it anyway. A plain close()
    // leaves the tiles in their list.
    clearPictureTiles();
    close();
}

void ImageUpload::closeEvent(QCloseEvent* event)
{
    // A result that comes before the window is deleted must not disable publishing again.
    DynamicManager::instance()->disconnect(this);
    setCanPublish(true);
    PopupWindow::closeEvent(event);
}

void ImageUpload::changeEvent(QEvent* event)
{
    PopupWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // The count is no fixed text of the form, so it is written again after retranslateUi().
        updateNotice();
    }
}

#include "moc_ImageUpload.cpp"
