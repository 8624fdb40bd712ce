/*
 * Checks names and paths and puts files in place by copy or rename. isDirectlyInside splits a path
 * at its last slash, tests the name with isSafeFileName and compares the two folders after
 * resolved() has brought both to one form. The two replacing functions keep no state and report
 * failure as false.
 */
#include "common/FileName.h"

#include <QFile>
#include <QSaveFile>

#include <filesystem>

namespace {

// Bounds the memory that copying a file of any size takes.
constexpr qint64 copyBlockSize = 64 * 1024;

std::filesystem::path nativePath(const QString& path)
{
    // The name is encoded as QFile encodes it.
    return QFile::encodeName(path).toStdString();
}

/// The folder that the system would reach by this path, following symbolic links as far as they exist.
std::filesystem::path resolved(const QString& folder)
{
    std::error_code error;
    // An absolute folder replaces the current one here. A relative one must be joined first, as
    // weakly_canonical can leave a path relative when no part of it exists.
    const auto absolute = std::filesystem::current_path(error) / nativePath(folder);
    const auto canonical = std::filesystem::weakly_canonical(absolute, error);
    // Joining "" ends the path with one slash, so "/a/b" and "/a/b/" compare equal.
    return (error ? absolute : canonical) / "";
}

} // namespace

bool isSafeFileName(const QString& name)
{
    // ".." is refused anywhere, so "a..b" fails too.
    return !name.isEmpty() && name != "." && !name.contains('/') && !name.contains('\\')
           && !name.contains(QChar(QChar::Null)) && !name.contains("..");
}

bool isDirectlyInside(const QString& path, const QString& folder)
{
    // For "/data/in/a.txt" this is 9, giving the parent "/data/in/" and the name "a.txt". Without
    // a slash it is 0, and the empty parent resolves to the current folder.
    const int nameStart = path.lastIndexOf('/') + 1;
    const QString parent = path.left(nameStart);
    if (folder.isEmpty() || parent.contains(QChar(QChar::Null)))
        return false;
    return isSafeFileName(path.mid(nameStart)) && resolved(parent) == resolved(folder);
}

QString withoutTmpSuffix(const QString& path)
{
    // Takes off one suffix at most: "a.tmp.tmp" becomes "a.tmp".
    return path.endsWith(tmpSuffix) ? path.chopped(tmpSuffix.size()) : path;
}

bool copyReplacing(const QString& source, const QString& target)
{
    QFile input(source);
    QSaveFile output(target);
    if (!input.open(QIODevice::ReadOnly) || !output.open(QIODevice::WriteOnly))
        return false;

    while (!input.atEnd()) {
        const QByteArray block = input.read(copyBlockSize);
        // An empty block before the end is a read error and would otherwise loop forever.
        // Returning without commit() discards what QSaveFile has written.
        if (block.isEmpty() || output.write(block) != block.size())
            return false;
    }
    return output.commit();
}

bool moveReplacing(const QString& source, const QString& target)
{
    std::error_code error;
    // The overload with an error code reports failure without throwing.
    std::filesystem::rename(nativePath(source), nativePath(target), error);
    return !error;
}
