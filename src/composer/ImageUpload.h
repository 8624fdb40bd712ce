// The pop-up in which the user attaches pictures to a post. Each picture is uploaded as soon as it is chosen.
#pragma once

#include "controls/PopupWindow.h"

#include <memory>

class ImageWidget;

namespace Ui {
class ImageUpload;
}

class ImageUpload : public PopupWindow
{
    Q_OBJECT

public:
    explicit ImageUpload(QWidget* parent = nullptr);
    ~ImageUpload() override;

    /// A window without a parent, built anew once the last one is gone.
    static ImageUpload* instance();

    // One entry each for every picture that was uploaded, in the order of the grid.

    /// The server's id with the suffix of the picture's real type.
    QStringList pictureNames() const;
    /// In bytes, as decimal texts.
    QStringList pictureFileSizes() const;
    QList<QSize> pictureSizes() const;

    /// Takes the tile over and puts it before the add tile. It shows when the grid is next laid out.
    void insertPictureTile(ImageWidget* tile);
    /// Moves the other window's pictures after these, as many as there is room for.
    void takePicturesFrom(ImageUpload* other);

public slots:
    /// Drops the pictures and closes.
    void slot_close() override;

signals:
    /// False when the first upload starts; true when none runs any more, or when the window closes before that.
    void signal_beginUpLoadImg(bool canPublish);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void slot_addImage();
    void slot_deleteImage(ImageWidget* senderWidget);
    void slot_uploadPictureDone(bool bSucced, const QString& uploadId = {}, const QString& picId = {});

private:
    void applyStyles();
    void createAddTile();
    QStringList selectPictureFiles();
    void removePictureTile(ImageWidget* tile);
    void clearPictureTiles();
    void removeTilesFromGrid();
    void layoutTiles();
    void updateNotice();
    /// In place of the count until the next choice.
    void showRefusal(bool refused);
    void updatePublishState();
    void setCanPublish(bool canPublish);
    QList<ImageWidget*> uploadedTiles() const;

    std::unique_ptr<Ui::ImageUpload> m_ui;
    QList<ImageWidget*> m_pictureTiles;
    ImageWidget* m_addTile = nullptr;
    QString m_lastFolder;
    bool m_canPublish = true;
};
