/*
 * Writes zip archives through QuaZip and gzip copies through zlib. Both zip routes first fill
 * m_files and m_archivePath and then meet in pack(), which differs for them only in the function
 * that names the entries: by path relative to the source folder, or by bare file name. The archive
 * grows in a QSaveFile, so a failure before the commit leaves an older archive as it was. Either
 * route ends with ZipEnd or ZipError, whereas gzipFile() stands apart and answers with its result.
 */
#include "emotion/PackZip.h"

#include "common/FileName.h"

#include <QDir>
#include <QSaveFile>
#include <QTemporaryFile>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <limits>

namespace {

constexpr int copyBlockSize = 16384;
constexpr int wholePercent = 100;

/// Hands the file to `write` block by block. False after a read error or a short write.
template <typename Write>
bool copyBlocks(QFile& source, Write write)
{
    std::array<char, copyBlockSize> block;
    qint64 size = 0;
    while ((size = source.read(block.data(), block.size())) > 0) {
        if (write(block.data(), static_cast<int>(size)) != size)
            return false;
    }
    // read() gives 0 at the end and -1 after an error, so an empty file counts as copied.
    return size == 0;
}

bool writeEntry(QuaZip& zip, const QString& path, const QString& name)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return false;

    // Not every reader knows the 64-bit form, so only large files get it.
    zip.setZip64Enabled(source.size() > std::numeric_limits<qint32>::max());
    // Given a link, QuaZip would mark the entry as one, although it holds the content.
    const QuaZipNewInfo info(name, QFileInfo(path).canonicalFilePath());
    QuaZipFile entry(&zip);
    if (!entry.open(QIODevice::WriteOnly, info))
        return false;
    if (!copyBlocks(source, [&entry](const char* data, int size) { return entry.write(data, size); }))
        return false;
    // Closing writes out what the compressor still holds, so the error is asked for only
    // afterwards.
    entry.close();
    return entry.getZipError() == ZIP_OK;
}

bool gzipCopy(QFile& source, const QString& targetPath)
{
    const gzFile target = gzopen(QFile::encodeName(targetPath).constData(), "wb6");
    if (!target)
        return false;
    const bool copied =
        copyBlocks(source, [target](const char* data, int size) { return gzwrite(target, data, size); });
    // gzclose() stands first because it must run after a failed copy too, to free the handle; it
    // also writes the last data, so its result counts.
    return gzclose(target) == Z_OK && copied;
}

std::string withSize(const QString& label, const QString& file)
{
    return (label + ' ' + formatFileSize(QFileInfo(file).size())).toStdString();
}

} // namespace

PackZip::PackZip()
    : m_startFolder(QDir::currentPath())
{
}

PackZip::~PackZip()
{
    QDir::setCurrent(m_startFolder);
}

void PackZip::zipFolder(const QString& source, const QString& target)
{
    m_sourceFolder = source;
    m_target = target;
    m_startFolder = QDir::currentPath();
    runZipFolder();
}

void PackZip::runZipFolder()
{
    if (!m_sourceFolder.endsWith('/') || !m_target.endsWith('/')) {
        failZip();
        return;
    }

    const QDir source(m_sourceFolder);
    // "in/photos/" and "out/" give "out/photos.zip". The path must be set before the walk, which
    // uses it to leave out an older archive.
    m_archivePath = m_target + source.dirName() + ".zip";
    m_files.clear();
    collectFiles(source.absolutePath());
    pack([&source](const QString& file) { return source.relativeFilePath(file); });
}

void PackZip::addFile(const QString& file, const QString& zipPath)
{
    if (!QFileInfo(file).isFile())
        return;
    m_target = zipPath;
    m_files.append(file);
}

void PackZip::runZipFiles()
{
    m_archivePath = m_target;
    pack([](const QString& file) { return QFileInfo(file).fileName(); });
}

void PackZip::packFolder(const QString& source, const QString& target)
{
    PackZip().zipFolder(source, target);
}

void PackZip::packFiles(const QStringList& files, const QString& zipPath)
{
    PackZip packer;
    for (const QString& file : files)
        packer.addFile(file, zipPath);
    packer.runZipFiles();
}

bool PackZip::gzipFile(const QString& path)
{
    const QString target = path + ".gz";
    QFile source(path);
    // The draft gets a unique name beside the target. It must be open before fileName() is asked
    // for, and its destructor removes it if a later step fails.
    QTemporaryFile draft(target);
    return source.open(QIODevice::ReadOnly) && draft.open() && gzipCopy(source, draft.fileName())
           && draft.setPermissions(source.permissions()) && moveReplacing(draft.fileName(), target);
}

void PackZip::collectFiles(const QString& folder, QStringList ancestors)
{
    const QDir directory(folder);
    // A link back to a folder above would make the walk endless. The list is copied for each
    // branch, so a folder reached twice side by side is still packed twice.
    if (ancestors.contains(directory.canonicalPath()))
        return;
    ancestors.append(directory.canonicalPath());

    // Empty when there is no older archive, and then it matches no entry, since an existing file
    // has a canonical path.
    const QString olderArchive = QFileInfo(m_archivePath).canonicalFilePath();
    for (const QFileInfo& entry : directory.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (entry.isDir())
            collectFiles(entry.absoluteFilePath(), ancestors);
        else if (entry.isFile() && entry.canonicalFilePath() != olderArchive)
            m_files.append(entry.absoluteFilePath());
    }
}

void PackZip::pack(const EntryNamer& entryName)
{
    if (m_files.isEmpty()) {
        emit ZipError();
        return;
    }
    if (!writeArchive(entryName)) {
        failZip();
        return;
    }

    std::cout << "End file " << withSize(m_archivePath, m_archivePath) << std::endl;
    emit Status(wholePercent);
    emit ZipEnd(m_archivePath);
}

bool PackZip::writeArchive(const EntryNamer& entryName)
{
    QSaveFile archive(m_archivePath);
    if (!archive.open(QIODevice::WriteOnly))
        return false;

    // Declared after the archive, so it is destroyed first, while its device still exists.
    QuaZip zip(&archive);
    zip.setAutoClose(false); // Closing would commit the file, after a failure too.
    zip.setUtf8Enabled(true);
    if (!zip.open(QuaZip::mdCreate))
        return false;

    for (int index = 0; index < m_files.size(); ++index) {
        const QString file = m_files[index];
        const QString name = entryName(file);
        if (!writeEntry(zip, file, name))
            return false;

        // Counts the files before this one: the third of four reports 50. The full 100 comes from
        // pack(), after the commit.
        const double percent = index * static_cast<double>(wholePercent) / m_files.size();
        emit Status(static_cast<int>(percent));
        std::cout << "Status. " << percent << "% " << withSize(name, file) << std::endl;
    }

    zip.close();
    // commit() overlooks a failure of its own last flush.
    return zip.getZipError() == ZIP_OK && archive.flush() && archive.commit();
}

void PackZip::failZip()
{
    emit ZipError();
    QDir::setCurrent(m_startFolder);
}

QString formatFileSize(qint64 bytes)
{
    constexpr qint64 step = 1024;
    // From 1 to 1023 bytes count as one kilobyte, so that a small file does not show as "Kb.0".
    // 3,500,000 bytes make 3417 kilobytes and then "MB.3"; exactly 1024 kilobytes still show as
    // "Kb.1024".
    const qint64 kilobytes = bytes > 0 ? std::max<qint64>(bytes / step, 1) : bytes / step;
    if (kilobytes <= step)
        return QStringLiteral("Kb.%1").arg(kilobytes);
    const qint64 megabytes = kilobytes / step;
    return megabytes <= step ? QStringLiteral("MB.%1").arg(megabytes) : QStringLiteral("GB.1+");
}

#include "moc_PackZip.cpp"
