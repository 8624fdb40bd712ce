/*
 * Loads emoticon groups from XML index files and keeps them in memory for the one shared manager.
 * The built-in groups are read on construction and also fill the two maps from shortcut to image
 * and to explanation. Other groups are read when getEmoticonByGroup() first asks for them, and
 * they add nothing to those maps. emoticonIndexPath() decides which file belongs to a group; for
 * groups the user added it relies on the folder names that loadUserAddGroups() has read.
 */
#include "emotion/CEmoticonManager.h"

#include "common/CommonFun.h"
#include "common/Constants.h"
#include "common/log/Log.h"
#include "data/OwnUserData.h"
#include "emotion/EmoticonIndex.h"
#include "host/MurmelEventProcess.h"

#include <QDir>
#include <QDomDocument>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>

#include <algorithm>
#include <array>

namespace {

const QLatin1String userIndexName("/UserDefine.xml");

struct BuiltInGroup
{
    QString name;
    QString indexPrefix; ///< The language and ".xml" follow.
};

/// In the order of loading: of two groups that share a shortcut, the later one keeps it.
std::array<BuiltInGroup, 4> builtInGroups()
{
    const EmoticonGroupNames& names = emoticonGroupNames();
    return {{{names.defaultSet, "Resources/Emotion/Emotcion_"},
             {names.classic, "Resources/Emotion/classic/ClassicEmotcion_"},
             {names.largeSet, "Resources/Emotion/kvlarge/LargeEmotcion_"},
             {names.extraSet, "Resources/Emotion/extra/ExtraEmotcion_"}}};
}

bool isBuiltIn(const QString& group)
{
    return std::ranges::count(builtInGroups(), group, &BuiltInGroup::name) > 0;
}

// Searches from the end, so of equal paths at 1 and 3 it gives 3. An empty list starts at -1,
// which is also the answer for a path that is not found.
int lastIndexOfImage(const QList<EmoData>& emoticons, const QString& imagePath)
{
    int index = emoticons.size() - 1;
    while (index >= 0 && emoticons[index].imagePath != imagePath)
        --index;
    return index;
}

void logLoadEnded(const QString& reason, LogSite site = LogSite::here())
{
    logInfo("exit CEmoticonManager::loadEmoticonByGroup: " + reason, site);
}

} // namespace

CEmoticonManager* CEmoticonManager::instance()
{
    // Created on the first call and not destroyed at exit. The constructor and whatever it calls
    // must not call instance(), because the static is still being initialised then.
    static auto* const manager = new CEmoticonManager;
    return manager;
}

CEmoticonManager::CEmoticonManager()
{
    logInfo("entry CEmoticonManager::CEmoticonManager");
    const QFileInfo dataFolder(QStandardPaths::writableLocation(QStandardPaths::DataLocation));
    // The user id is read once, so the user must be known before the first call of instance().
    m_userFolder = dataFolder.absoluteFilePath() + "/designEmotion/" + MurmelEventProcess::getSelfInfo().getUserId();
    for (const BuiltInGroup& group : builtInGroups())
        loadEmoticonByGroup(group.name);
    logInfo("exit CEmoticonManager::CEmoticonManager");
}

void CEmoticonManager::loadEmoticonByGroup(const QString& group)
{
    logInfo("entry CEmoticonManager::loadEmoticonByGroup(),group=" + group);
    if (group.isEmpty()) {
        logDebug("exit fun CImageSelect::showEmoticonByGroup(),groupName is empty");
        return;
    }
    // Dropped before the file is read, so a failed load leaves the group absent rather than stale,
    // and getEmoticonByGroup() will try again.
    m_groups.remove(group);

    QFile index(emoticonIndexPath(group));
    const bool opened = index.open(QIODevice::ReadOnly | QIODevice::Text);
    if (!opened && group == emoticonGroupNames().defaultSet) {
        logLoadEnded("加载默认表情失败!");
        return;
    }
    // An index that could not be opened and one that could not be read both end as nullopt and
    // share the exit below.
    const auto entries = opened ? readEmoticonIndex(index, emoticonIndexDir(group)) : std::nullopt;
    if (!entries) {
        logLoadEnded("loadFail! strGroup=" + group);
        return;
    }

    const bool builtIn = isBuiltIn(group);
    // The subscript creates the group even if no entry is added, so an index without usable
    // pictures counts as loaded and is not read again on each request.
    QList<EmoData>& emoticons = m_groups[group];
    for (const EmoData& entry : *entries) {
        if (QFile::exists(entry.imagePath))
            emoticons.append(entry);
        // The shortcut maps take each entry of a built-in group, also one whose picture file is
        // absent and which the list above leaves out. insert() replaces an earlier value, which is
        // how a later group wins a shared shortcut.
        if (builtIn) {
            m_imageByShortcut.insert(entry.shortcut, entry.imagePath);
            m_explainByShortcut.insert(entry.shortcut, entry.explain);
        }
    }
    if (emoticons.isEmpty())
        logLoadEnded("表情为空! strGroup=" + group);
    logInfo("exit CEmoticonManager::loadEmoticonByGroup");
}

QList<EmoData> CEmoticonManager::getEmoticonByGroup(const QString& group)
{
    // If loading fails the group stays absent, and the caller gets an empty list.
    if (!m_groups.contains(group))
        loadEmoticonByGroup(group);
    return m_groups.value(group);
}

EmoData CEmoticonManager::getEmoDataByIndex(const QString& group, int index) const
{
    const QList<EmoData> emoticons = m_groups.value(group);
    // A bad index is only logged; value() then returns a default-constructed EmoData. Nothing is
    // loaded here, so for a group not loaded yet even index 0 is out of range.
    if (index < 0 || index >= emoticons.size())
        logWarning("CEmoticonManager::getEmoDataByIndex() ：nIndex is overflow.");
    return emoticons.value(index);
}

int CEmoticonManager::indexOfImageInGroup(const QString& group, const QString& imagePath)
{
    // Loads the group if needed, whereas isImageInGroup() looks only at what is already in memory.
    return lastIndexOfImage(getEmoticonByGroup(group), imagePath);
}

bool CEmoticonManager::isImageInGroup(const QString& group, const QString& imagePath) const
{
    return lastIndexOfImage(m_groups.value(group), imagePath) >= 0;
}

QString CEmoticonManager::emoticonIndexPath(const QString& group) const
{
    for (const auto& [name, indexPrefix] : builtInGroups()) {
        // The prefix is relative, so the path is resolved against the working directory. With the
        // language "en" the default set's file name is "Emotcion_en.xml".
        if (name == group)
            return QFileInfo(indexPrefix + CommonFun::currentLanguage() + ".xml").absoluteFilePath();
    }
    if (group == emoticonGroupNames().selfDefine)
        return m_userFolder + userIndexName;
    // The folder comes from the map that loadUserAddGroups() fills, so userGroups() has to run
    // before the index of an added group is looked up.
    return m_userFolder + '/' + m_folderByUserGroup.value(group) + userIndexName;
}

QString CEmoticonManager::emoticonIndexDir(const QString& group) const
{
    return QFileInfo(emoticonIndexPath(group)).absolutePath();
}

QStringList CEmoticonManager::userGroups()
{
    // An empty list counts as not read yet, so a user without added groups causes a new read on
    // each call.
    if (m_userGroups.isEmpty())
        loadUserAddGroups();
    return m_userGroups;
}

void CEmoticonManager::loadUserAddGroups()
{
    QSettings settings(m_userFolder + "/UserAddGroup.ini", QSettings::IniFormat);
    // Must come before the first value is read, or group names outside ASCII would be decoded
    // wrongly.
    settings.setIniCodec("UTF-8");
    m_userGroups = settings.value("/GroupList/groupList").toStringList();
    // An empty stored value turns into a list holding one empty string, which would otherwise
    // appear as a nameless group.
    m_userGroups.removeOne(QString());

    // From here on keys are relative to this section, so the group list had to be read first.
    settings.beginGroup("GroupFolder");
    for (const QString& group : settings.childKeys()) {
        if (!group.isEmpty())
            m_folderByUserGroup.insert(group, settings.value(group).toString());
    }
}

QString CEmoticonManager::fileMd5(const QString& path)
{
    return CommonFun::fileMd5Hex(path);
}

bool CEmoticonManager::isExistingFile(const QString& path)
{
    const QFileInfo file(path);
    return file.exists() && !file.isDir();
}

// Writes an index that holds only the root element. An existing file at the path is overwritten,
// and a file that cannot be opened ends the call without any report.
void CEmoticonManager::createIndexFile(const QString& path, const QString& rootName)
{
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction("xml", R"(version="1.0" encoding="UTF-8")"));
    document.appendChild(document.createElement(rootName));

    // Opening a file for writing does not create its folders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return;

    constexpr int indent = 4;
    QTextStream stream(&file);
    // save() takes the encoding from the stream, so the codec must be set first and match the
    // UTF-8 of the declaration.
    stream.setCodec("UTF-8");
    document.save(stream, indent, QDomNode::EncodingFromTextStream);
}

#include "moc_CEmoticonManager.cpp"
