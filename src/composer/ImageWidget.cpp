/*
 * Shows one tile as a stack of pages, where the current page is also the tile's state that
 * ImageUpload reads. showPage() is the one way to switch: it keeps the animation and the close
 * button in step with the page. An upload runs from startUpload() to showThumbnail() or
 * showFailed(), which the owner calls when the result arrives; the retry button starts it over.
 */
#include "composer/ImageWidget.h"

#include "common/Dpi.h"
#include "composer/LoadingMovie.h"
#include "controls/StyleSheets.h"
#include "dynamic/DynamicManager.h"
#include "ui_ImageWidget.h"

#include <QFileInfo>
#include <QImageReader>

namespace {

// A JPEG file named "photo.png" gives "jpg". The name's own suffix is used only when the reader
// finds no format.
QString suffixOf(const QImageReader& reader)
{
    const QString format = QString::fromLatin1(reader.format());
    if (format.isEmpty())
        return QFileInfo(reader.fileName()).suffix();
    return format == QLatin1String("jpeg") ? QStringLiteral("jpg") : format;
}

} // namespace

ImageWidget::ImageWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::ImageWidget>())
{
    m_ui->setupUi(this);
    dpiScaleWidget(this);
    // No layout places these two.
    for (QWidget* child : std::initializer_list<QWidget*>{m_ui->stackedWidget, m_ui->btnClose})
        child->move(dpiScale(child->x()), dpiScale(child->y()));
    applyStyles();
    hideCloseButton();
    // A new tile therefore counts as uploading even before startUpload() is called.
    setPage(UploadingPage);

    connect(m_ui->btnClose, &QPushButton::clicked, this, &ImageWidget::slot_deleteImageClicked);
    connect(m_ui->addBtn, &QPushButton::clicked, this, &ImageWidget::signal_addImage);
    connect(m_ui->retryBtn, &QPushButton::clicked, this, &ImageWidget::slot_retryBtnClicked);
}

ImageWidget::~ImageWidget() = default;

void ImageWidget::applyStyles()
{
    setStyleSheet(loadStyleSheet("composer/ImageWidget"));
}

ImageWidget::Page ImageWidget::page() const
{
    // The values of Page must match the order of the pages in the form.
    return static_cast<Page>(m_ui->stackedWidget->currentIndex());
}

void ImageWidget::setPage(int page)
{
    if (page == ThumbnailPage || page == UploadingPage || page == AddPage)
        showPage(static_cast<Page>(page));
}

void ImageWidget::showPage(Page page)
{
    m_ui->stackedWidget->setCurrentIndex(page);
    if (page == UploadingPage)
        startLoadingAnimation();
    else
        stopLoadingAnimation();
    // The mouse may already rest on the tile when its page changes, and then no enter event
    // follows.
    offerCloseButton();
}

void ImageWidget::startUpload()
{
    // The page comes first because listeners of the signal look at it to decide whether publishing
    // must wait. A retry sends the same upload id again.
    showPage(UploadingPage);
    emit signal_uploadStarted();
    DynamicManager::instance()->uploadPicture(m_uploadId, m_imagePath);
}

void ImageWidget::showThumbnail()
{
    QImageReader reader(m_imagePath);
    reader.setDecideFormatFromContent(true);
    // Must be asked before read(): once the picture has been read, the reader may no longer report
    // a format.
    m_suffix = suffixOf(reader);
    m_fileSizeText = QString::number(QFileInfo(m_imagePath).size());

    const QImage picture = reader.read();
    // This is the full size, such as 4000 by 3000, while the label gets a scaled copy, such as 80
    // by 60. If reading fails it is 0 by 0, and the page still changes.
    m_pixelSize = picture.size();
    if (!picture.isNull()) {
        m_ui->imageLabel->setPixmap(QPixmap::fromImage(
            picture.scaled(m_ui->imageLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
    showPage(ThumbnailPage);
}

void ImageWidget::showFailed()
{
    showPage(FailedPage);
}

void ImageWidget::startLoadingAnimation()
{
    showLoadingMovie(m_ui->waitLabel, true);
}

void ImageWidget::stopLoadingAnimation()
{
    showLoadingMovie(m_ui->waitLabel, false);
}

void ImageWidget::showCloseButton()
{
    m_ui->btnClose->show();
}

void ImageWidget::hideCloseButton()
{
    m_ui->btnClose->hide();
}

void ImageWidget::offerCloseButton()
{
    if (underMouse() && (page() == ThumbnailPage || page() == FailedPage))
        showCloseButton();
}

void ImageWidget::slot_SkinChange(const SysUIData&)
{
    update();
}

void ImageWidget::slot_deleteImageClicked()
{
    emit signal_deleteImage(this);
}

void ImageWidget::slot_retryBtnClicked()
{
    startUpload();
}

void ImageWidget::enterEvent(QEvent* event)
{
    offerCloseButton();
    QWidget::enterEvent(event);
}

void ImageWidget::leaveEvent(QEvent* event)
{
    hideCloseButton();
    QWidget::leaveEvent(event);
}

void ImageWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
}

#include "moc_ImageWidget.cpp"
