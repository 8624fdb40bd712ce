// The static helpers that the whole client shares. Each group is implemented in the source file named beside it;
// what reads the host context or its records is in host/, which may include them.
#pragma once

#include <QLocale>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <string>

class CServiceNumData;
class CUserInfo;
class FriendData;
class HostContext;
class PresenceData;
class QColor;
class QDir;
class QFont;
class QFontMetrics;
class QPixmap;
class QPoint;
class QRect;
class QSize;
class QWidget;
class RoomData;
class SysUIData;
struct MessageImageInfo;

class CommonFun : public QObject
{
    Q_OBJECT

public:
    explicit CommonFun(QObject* parent = nullptr);

    // The host context and its caches (host/CommonFunContext.cpp). The host sets the context before anything reads it.

    static HostContext* globalData();
    static void setGlobalData(HostContext* context);
    static bool serverSettingsFlag1();
    static qint64 serverSettingsValue1();
    static qint64 serverSettingsValue2(); ///< 1500 unless the setting is positive.
    static bool serverSettingsFlag2();
    static void setServerSettingsFlag1(bool flag);
    static void setServerSettingsValue1(qint64 value);
    static void setServerSettingsValue2(qint64 value);
    static void setServerSettingsFlag2(bool flag);
    static CUserInfo* userInfo();
    static void setUserInfo(CUserInfo* user);
    static void* extraObjectA();
    static void* extraObjectB();

    static QString selfUserId();
    static QString selfDomain();
    static QString selfCompanyCode();
    static QString selfAccountTextA();
    static QString selfAccountTextB();
    static void setSelfAccountTextA(const QString& text);
    static bool selfAccountFlagA();
    static bool selfAccountFlagB();
    static bool selfAccountFlagD();
    static bool selfAccountFlagE();
    static bool selfAccountFlagF();

    static QMap<QString, FriendData> contactMap();
    static QMap<QString, FriendData> contactsById(const QStringList& ids);
    static void setContactMap(const QMap<QString, FriendData>& contacts);
    static QStringList requestedHeadIds();
    static void addRequestedHeadId(const QString& id);
    static QMap<QString, PresenceData> userStatusMap(const QStringList& ids);
    static void updateUserStatuses(const QMap<QString, PresenceData>& updates);
    static void resetUserStatuses();
    static QMap<QString, RoomData> roomMap();
    static QMap<QString, RoomData> roomsById(const QStringList& ids);
    static void updateRooms(const QMap<QString, RoomData>& updates);
    static void clearRoomFlags(const QString& roomId);
    static QMap<QString, CServiceNumData> serviceNumMap();
    static QMap<QString, CServiceNumData> serviceNumMapIgnoringArg(const QStringList& codes);
    static void updateServiceNums(const QMap<QString, CServiceNumData>& updates);

    // The theme (host/CommonFunTheme.cpp)

    /// The host's theme record; a default one is stored in the context when the host gave none.
    static SysUIData* themeData();
    static void updateThemeData(const SysUIData& theme);

    // The client's folders and files (CommonFunFolders.cpp). Nothing is cached, and no folder is created.

    static QString documentsFolder();
    static QString clientFolder();
    static QString clientInfoIniPath();
    static QString versionIniPath();
    static QString userFilesRoot();

    // Settings (CommonFunSettings.cpp; the signed-in user's in host/CommonFunUserSettings.cpp)

    // One value of any INI file in UTF-8. A value is on disk when writeSetting returns.
    static QVariant readSetting(const QString& iniPath, const QString& key, const QVariant& defaultValue = {});
    static void writeSetting(const QString& iniPath, const QString& key, const QVariant& value);

    // The signed-in user's settings.
#define MURMEL_SETTING(Name, Type, Kind, key)                                                                          \
    static Type get##Name();                                                                                           \
    static void set##Name(const Type& value);
#include "common/UserSettings.def"
    static QSize getWindowRect();
    static void setWindowRect(int width, int height);

    // Ids, JIDs and conversation ids (CommonFunIds.cpp)

    /// The JID of a user or room id on our own server; a JID stays as it is.
    static QString toJid(const QString& id);
    static QString jidNode(const QString& jid);
    static QString selfJid();
    /// Both ids joined by "_", the smaller first.
    static QString pairConversationId(const QString& firstId, const QString& secondId);
    static QString conversationIdWithSelf(const QString& peerId);
    static QString conversationIdForJid(const QString& jid);
    /// The JID of the room or of the other party; empty when the text is no conversation id.
    static QString conversationPeerJid(const QString& conversationId);
    static QString kfcnlPart(const QString& conversationId);
    static QString kfcnlOtherPart(const QString& conversationId);
    static bool isKfcnlId(const QString& id);
    static bool startsWithKfcnl(const QString& id);
    static bool isKfcnlConversation(const QString& conversationId);
    /// Whether this is a KFCNL conversation with somebody other than the signed-in user.
    static bool isKfcnlPeerConversation(const QString& conversationId);
    static bool isRoomId(const QString& id);
    static bool isGroupChatId(const QString& id);
    static bool isVroomId(const QString& id);
    static bool isAllDigits(const QString& text);
    static QString stripPhoneSeparators(QString number);
    /// The number without its separators and without the outside-line prefix "90" or "9".
    static QString normalizePhoneNumber(const QString& number);
    /// The uid that the INI file's account map gives the account; the last entry wins.
    static QString accountUid(const QString& iniPath, const QString& account);
    static bool isAccountUidMapEnabled();

    // Time texts, all in local time (CommonFunTime.cpp)

    /// "hh:mm" today, with more and more of the date for older times. Takes milliseconds since the epoch.
    static QString chatTimeText(const QString& milliseconds);
    /// How long ago the time was, such as "5分钟前". Takes milliseconds since the epoch.
    static QString relativeTimeText(const QString& milliseconds);
    /// The time today, else the day alone. Takes "yyyy-MM-dd hh:mm:ss", with or without ".zzz".
    static QString shortDateText(const QString& dateTime);
    /// The time today, else the day and the time. Takes what shortDateText() takes.
    static QString dateTimeText(const QString& dateTime);
    /// Such as "1小时2分5秒".
    static QString durationText(qint64 seconds);
    /// Such as "01:02:05".
    static QString clockText(qint64 seconds);

    // Digests, identifiers and encodings (CommonFunEncoding.cpp)

    /// Upper-case digests of the text's UTF-8 bytes.
    static QString md5Hex(const QString& text);
    static QString sha1Hex(const QString& text);
    /// A random UUID as 22 characters of URL-safe Base64.
    static QString newUuidText();
    /// These two draw on the same counter.
    static QString nextSequenceText();
    static QString nextRequestId();
    /// To and from GBK. Both stop at the first character that they cannot convert.
    static std::string wideToLocal8Bit(const std::wstring& text);
    static std::wstring local8BitToWide(const std::string& bytes);
    /// The upper-case pinyin initials of a text; ASCII letters and digits are kept, all else is dropped.
    static QString pinyinInitialsOf(const QString& text);
    /// Percent-escapes the characters that have a meaning in a URL, in place, and returns the result too.
    static QString escapeUrlChars(QString& text);
    /// A fixed substitution that hides a text from a glance. It is not encryption.
    static QString scrambleText(QString text);

    // Number texts (CommonFunNumbers.cpp)

    static QString padToFourDigits(int number);
    /// Such as "1.5KB".
    static QString sizeText(qint64 bytes);
    static QString averageSpeedText(quint32 bytes, quint32 seconds);
    /// 0 without an earlier sample, and never more than 15 MB a second.
    static qint64 bytesPerSecond(qint64 previousTimeMs, qint64 currentTimeMs, qint64 bytes);
    static QString speedText(qint64 previousTimeMs, qint64 currentTimeMs, qint64 bytes);

    // Measuring, cutting and wrapping text (CommonFunText.cpp)

    /// The width in units: two for a Chinese character, one for any other UTF-16 code unit.
    static int displayWidth(const QString& text);
    static QString cutToDisplayWidth(const QString& text, int units);
    /// The length of the longest start of the text that fits the units.
    static int charCountForWidth(const QString& text, int units);
    /// The name cut to eight units, with "..." if that cut anything.
    static QString shortNameText(const QString& name);
    /// Breaks lines at a width in pixels. Text beyond maxLines (0: no limit) gives way to "...".
    static QString wrapText(int width, const QString& text, const QFontMetrics& metrics, int maxLines);
    /// Breaks lines at a width in units and escapes the result as XML text, for a tool tip.
    static QString wrapEscapedText(const QString& text, int units);
    /// Wraps the text to the widget's width into out and fixes the widget's height to match.
    /// False when it is plain text that fits on one line.
    static bool fitTextToWidget(QString text, QWidget* widget, QString* out, int maxLines);
    static bool listContains(const QString& list, const QString& separator, const QString& item);

    // Message HTML (CommonFunHtml.cpp; formatMessageHtml() in host/CommonFunMessageHtml.cpp)

    /// A message as it is shown: the editor's paragraphs alone, with runs of spaces kept and addresses linked.
    static QString formatMessageHtml(const QString& html, bool plainText);
    /// Turns web addresses outside tags into anchors that carry the attributes in style.
    static void linkifyUrls(QString* text, const QString& style);
    static void escapeDoubleSpaces(QString& text);
    static void htmlToPlainText(QString& text);
    static QString escapeLessThan(const QString& text);
    /// Turns back "&lt;", "&gt;" and "&quot;", and no other entity.
    static QString unescapeHtml(QString text);
    static void newlinesToBr(QString& text);
    static void linesToParagraphs(QString& text);
    /// "#33af56" as "51,175,86".
    static QString colorToRgbText(QString color);

    // The pictures of a message (host/CommonFunMessagePictures.cpp)

    /// The local picture files of a message by their paths.
    static QMap<QString, MessageImageInfo> messageImageFiles(const QString& html);
    /// Where the message's pictures lie in the folder of received pictures.
    static QStringList receivedPictureFiles(const QString& html);

    // File URLs (CommonFunFileUrl.cpp)

    /// "file:///" and the path, with nothing encoded.
    static QString toFileUrl(const QString& path);
    /// The same with the path percent-encoded, which is the form to put into a page.
    static QString toEncodedFileUrl(const QString& path);
    /// The decoded path of a file URL with three or four slashes. Any other text is returned as it is.
    static QString fromFileUrl(const QString& url);

    // Files (CommonFunFiles.cpp)

    static QString fileNameOf(const QString& path);
    static QString fileModifiedText(const QString& path);
    static QString fileSizeText(const QString& path);
    /// A lower-case SHA-1 of the path and the modification time; the content is not read.
    static QString fileFingerprint(const QString& path);
    /// Upper-case digests of the file's content; empty when it cannot be read.
    static QString fileMd5Hex(const QString& path);
    static QString fileSha1Hex(const QString& path);
    /// Stops at the first failure. Without overwrite, a file that is already there is one.
    static bool copyDirectory(const QDir& from, const QDir& to, bool overwrite);
    /// The texts of GBK files; one empty text when any of them cannot be opened.
    static QStringList readTextFiles(const QStringList& paths);

    // The desktop and the machine (CommonFunDesktop.cpp)

    enum OpenResult { FileMissing = 0, OpenFailed = 1, Opened = 2 };

    /// Shows the file, or its folder, in the file manager. False when the folder does not exist.
    static bool showInExplorer(const QString& path);
    /// Opens the file with its program, or lets the user choose one. False when the file cannot be read.
    static bool openWithDialog(const QString& path);
    static OpenResult openLocalFile(const QString& path);
    /// Opens a new mail in the mail program, or failing that in the office portal.
    static void sendMail(const QStringList& recipients);
    static QString officePortalText();
    static void setOfficePortalText(const QString& text);
    /// Moves a window's position so that some of the window stays on the screen.
    static QPoint clampToScreen(QPoint pos, QRect frame);
    static QWidget* topLevelParent(QWidget* widget);
    /// The free bytes of the volume that holds the file's folder.
    static quint64 diskFreeBytes(const QString& filePath);
    static QString firstIpv4Address();

    // Picture files (CommonFunImageFiles.cpp)

    static QStringList imageSuffixes();
    static QString imageFormatOf(const QString& path);
    /// Gives a picture file the suffix of its content and returns its path; the fallback when it cannot be read.
    static QString fixImageSuffix(const QString& path, const QString& fallback);
    /// True when the path was changed.
    static bool fixImageSuffixInPlace(QString& path);
    /// The filters of a save dialog, led by the picture type that the text names; empty when it names none.
    static QString imageSaveFilter(const QString& text);

    // Head pictures (host/HeadImage.cpp)

    /// The path of the saved head picture; empty when it could not be saved.
    static QString saveHeadImage(const QString& jid, const QPixmap& picture, const QSize& size, const QString& suffix);

    // Shaped pictures (CommonFunPixmaps.cpp)

    static QPixmap roundPixmap(const QString& path, int size);
    static QPixmap topicMaskedPixmap(const QString& path, int size);
    static QPixmap centreCropPixmap(const QString& path, QSize target);
    static QPixmap ninePatchPixmap(QSize size, const QPixmap& source);

    // The chat watermark (host/CommonFunWatermark.cpp)

    /// Draws the signed-in user's tile with the label "outer(inner)" unless it exists, and tells its path.
    static bool watermarkImage(const QString& inner, const QString& outer, QString& path);

    // The icon font (CommonFunFonts.cpp; iconFont() in host/CommonFunIconFont.cpp)

    static QFont iconFont();
    /// The glyphs centred on a transparent picture. The pixel size is scaled for the DPI, the picture's is not.
    static QPixmap iconFontPixmap(const QString& glyphs, const QColor& color, const QSize& size, int pixelSize);
    static QString stateGlyph(int state, int kind);
    static void scaleWidgetFont(QWidget* widget);

    // File icons (CommonFunFileIcons.cpp)

    static QPixmap systemFileIcon(const QString& path, bool large);
    static QPixmap fileTypeIcon(const QString& path);
    static QString fileTypeIconPath(const QString& path, int size);
    static QPixmap cloudFileIcon(const QString& fileName, bool large, bool isFolder);

    // The client's version, language and data files (CommonFunClient.cpp)

    static QString clientVersion();
    static QString versionTitle();
    static void writeThisVersion(const QString& version);
    /// Compares as many dotted numbers as both texts have.
    static bool isNewerVersion(const QString& current, const QString& candidate);
    static QString currentLanguage();
    static QString languageCodeFor(QLocale::Language language, QLocale::Country country);
    /// Copies the grouped settings of an old file into a new one, moving room addresses to the new server.
    static void migrateSettings(const QString& oldIniPath, const QString& newIniPath);
    static QStringList provinceCityNames();
    /// The header fields of a record file as the first map, then one map for each record.
    static QList<QMap<QString, QString>> readXmlRecords(const QString& path);
};
