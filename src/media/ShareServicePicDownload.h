// Fetches the picture of a service or link card into the user's folder of received pictures, and deletes itself.
#pragma once

#include <QObject>

class HttpResponseData;

class ShareServicePicDownload : public QObject
{
    Q_OBJECT

public:
    explicit ShareServicePicDownload(QObject* parent = nullptr);

    /// Ends with "/".
    static QString pictureFolder();
    /// Where the picture of this name is kept; empty for a name that could lead out of the folder.
    static QString picturePath(const QString& pictureName);

    /// The picture's name is also its id at the file service, so the object id plays no part.
    void downloadServicePicture(const QString& objectId, const QString& pictureName);

signals:
    /// A failure is only logged.
    void signal_downloadServicePhotoSucess(const QString& path);

private slots:
    void slot_downloadFinished(const HttpResponseData& responseData);

private:
    void logFailure(const QString& error) const;

    QString m_pictureName;
};
