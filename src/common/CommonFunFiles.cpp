#include "common/CommonFun.h"

#include "common/FileName.h"
#include "common/Sha1.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QTextStream>

namespace {

QString fileDigest(const QString& path, QCryptographicHash::Algorithm algorithm)
{
    QFile file(path);
    QCryptographicHash hash(algorithm);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return QString::fromLatin1(hash.result().toHex().toUpper());
}

bool copyFile(const QString& source, const QString& target, bool overwrite)
{
    return overwrite && QFile::exists(target) ? copyReplacing(source, target) : QFile::copy(source, target);
}

} // namespace

QString CommonFun::fileNameOf(const QString& path)
{
    return QFileInfo(path).fileName();
}

QString CommonFun::fileModifiedText(const QString& path)
{
    return QFileInfo(path).lastModified().toString(Qt::TextDate);
}

QString CommonFun::fileSizeText(const QString& path)
{
    return QString::number(QFileInfo(path).size());
}

QString CommonFun::fileFingerprint(const QString& path)
{
    const QByteArray identity = (path + fileModifiedText(path)).toUtf8();
    unsigned char digest[sha1DigestSize];
    sha1Digest(reinterpret_cast<const unsigned char*>(identity.constData()), identity.size(), digest);
    return QString::fromLatin1(hexText(digest, sha1DigestSize));
}

QString CommonFun::fileMd5Hex(const QString& path)
{
    return fileDigest(path, QCryptographicHash::Md5);
}

QString CommonFun::fileSha1Hex(const QString& path)
{
    return fileDigest(path, QCryptographicHash::Sha1);
}

bool CommonFun::copyDirectory(const QDir& from, const QDir& to, bool overwrite)
{
    if (!from.exists() || (!to.exists() && !QDir().mkdir(to.absolutePath())))
        return false;

    for (const QFileInfo& entry : from.entryInfoList(from.filter() | QDir::NoDotAndDotDot)) {
        const QString target = to.filePath(entry.fileName());
        const bool copied = entry.isDir() ? copyDirectory(entry.filePath(), target, overwrite)
                                          : copyFile(entry.filePath(), target, overwrite);
        if (!copied)
            return false;
    }
    return true;
}

QStringList CommonFun::readTextFiles(const QStringList& paths)
{
    QStringList texts;
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {QString()};

        QTextStream stream(&file);
        stream.setCodec("GBK");
        texts << stream.readAll();
    }
    return texts;
}
