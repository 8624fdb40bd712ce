// Knows the client's emoticon groups, and converts between the shortcuts of stored texts and image tags.
#pragma once

#include "emotion/EmoData.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>

class CEmoticonManager : public QObject
{
    Q_OBJECT

public:
    /// The first call asks the host who is signed in and reads the built-in groups below the working folder.
    static CEmoticonManager* instance();

    // Lookups and conversions know the shortcuts of the built-in groups only.
    QString imagePathByShortcut(const QString& shortcut) const;
    QString shortcutByImagePath(const QString& imagePath) const;
    /// Stored text to a page's HTML: each shortcut becomes an image tag. Nothing else is changed or escaped.
    QString replaceShortcuts(const QString& text) const;
    /// An editor's HTML to stored text: each image tag whose source is a shortcut becomes that shortcut.
    QString imagesToShortcuts(QString html) const;
    /// Each shortcut becomes its description in square brackets.
    QString shortcutsToExplains(const QString& text) const;

    /// Reads a group's index, again if it was read before.
    void loadEmoticonByGroup(const QString& group);
    /// Loads the group when needed.
    QList<EmoData> getEmoticonByGroup(const QString& group);
    /// Does not load the group. An index out of range gives an empty record.
    EmoData getEmoDataByIndex(const QString& group, int index) const;
    /// The last position of the picture, or -1. Loads the group when needed.
    int indexOfImageInGroup(const QString& group, const QString& imagePath);
    /// Does not load the group.
    bool isImageInGroup(const QString& group, const QString& imagePath) const;
    QString emoticonIndexPath(const QString& group) const;
    QString emoticonIndexDir(const QString& group) const;

    /// The names of the groups that the user added.
    QStringList userGroups();
    void loadUserAddGroups();

    /// In upper-case hexadecimal.
    static QString fileMd5(const QString& path);
    static bool isExistingFile(const QString& path);
    /// Writes an index without entries, replacing the file and creating its folder.
    static void createIndexFile(const QString& path, const QString& rootName);

private:
    CEmoticonManager();

    /// Moves the text up to and including its first shortcut from rest to html. True when nothing is left.
    bool replaceFirstShortcut(QStringView& rest, QString& html) const;

    QString m_userFolder;
    QMap<QString, QList<EmoData>> m_groups;
    QMap<QString, QString> m_imageByShortcut;
    QMap<QString, QString> m_explainByShortcut;
    QStringList m_userGroups;
    QMap<QString, QString> m_folderByUserGroup;
};
