// Packs a folder or a list of files into a zip archive, or one file into a gzip copy, on the calling thread.
#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

/// An archive takes the place of an older one only once it is whole.
class PackZip : public QObject
{
    Q_OBJECT

public:
    PackZip();
    /// Goes back to the working folder in which the packing began.
    ~PackZip() override;

    /// Packs the source folder as target + its name + ".zip". Both folders must end with "/".
    void zipFolder(const QString& source, const QString& target);
    void runZipFolder();

    /// Notes a file for runZipFiles(), unless it is no regular file.
    void addFile(const QString& file, const QString& zipPath);
    /// Packs the added files under their bare names.
    void runZipFiles();

    static void packFolder(const QString& source, const QString& target);
    static void packFiles(const QStringList& files, const QString& zipPath);
    /// Writes path + ".gz".
    static bool gzipFile(const QString& path);

signals:
    void ZipEnd(const QString& fileresult);
    void ZipError();
    void Status(int percent);

private:
    using EntryNamer = std::function<QString(const QString& file)>;

    /// `ancestors` are the canonical paths of the folders being walked.
    void collectFiles(const QString& folder, QStringList ancestors = {});
    void pack(const EntryNamer& entryName);
    bool writeArchive(const EntryNamer& entryName);
    void failZip();

    QString m_startFolder;
    QStringList m_files;
    QString m_sourceFolder;
    QString m_target; ///< The folder that receives a folder's archive, or the path of a list's archive.
    QString m_archivePath;
};

/// A byte count for the progress lines, such as "Kb.12" or "MB.3".
QString formatFileSize(qint64 bytes);
