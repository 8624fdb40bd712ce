// One tile of the picture pop-up: the add button, or a picture with the state of its upload.
#pragma once

#include <QWidget>

#include <memory>

class SysUIData;

namespace Ui {
class ImageWidget;
}

/// The picture's file is the user's own, and is only ever read.
class ImageWidget : public QWidget
{
    Q_OBJECT

public:
    enum Page { ThumbnailPage = 0, UploadingPage = 1, AddPage = 2, FailedPage = 3 };

    explicit ImageWidget(QWidget* parent = nullptr);
    ~ImageWidget() override;

    Page page() const;
    /// Does nothing for FailedPage, which only showFailed() leads to, or for a number that names no page.
    void setPage(int page);
    /// Shows the uploading page and sends the picture under the tile's upload id.
    void startUpload();
    /// Reads the picture, and with it its type and sizes.
    void showThumbnail();
    void showFailed();

    QString uploadId() const { return m_uploadId; }
    void setUploadId(const QString& uploadId) { m_uploadId = uploadId; }
    QString imagePath() const { return m_imagePath; }
    void setImagePath(const QString& path) { m_imagePath = path; }
    QString picId() const { return m_picId; }
    void setPicId(const QString& picId) { m_picId = picId; }

    // Known from showThumbnail() on.

    /// The suffix that the picture's content calls for.
    QString suffix() const { return m_suffix; }
    QString fileSizeText() const { return m_fileSizeText; }
    QSize pixelSize() const { return m_pixelSize; }

    void showCloseButton();
    void hideCloseButton();
    void stopLoadingAnimation();

public slots:
    void slot_SkinChange(const SysUIData& skin);

signals:
    void signal_addImage();
    void signal_deleteImage(ImageWidget* tile);
    /// The first upload or a retry.
    void signal_uploadStarted();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void slot_deleteImageClicked();
    void slot_retryBtnClicked();

private:
    void applyStyles();
    void showPage(Page page);
    void startLoadingAnimation();
    void offerCloseButton();

    std::unique_ptr<Ui::ImageWidget> m_ui;
    QString m_uploadId;
    QString m_imagePath;
    QString m_picId;
    QString m_suffix;
    QString m_fileSizeText;
    QSize m_pixelSize;
};
