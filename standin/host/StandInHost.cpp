#include "StandInHost.h"

#include "HostDialogs.h"
#include "common/CommonFun.h"
#include "host/BaseEvent.h"
#include "host/PluginInterface.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

namespace {

/// From the top of the window: the title area and the tab strip, by which the window is dragged.
constexpr int dragAreaHeight = 90;
/// How close to the lower right corner a press starts resizing.
constexpr int resizeGrip = 12;

} // namespace

StandInHost::StandInHost()
    : m_skin(SysUIData::defaultSkin())
    , m_dialogs(std::make_unique<HostDialogs>(*this))
{
}

StandInHost::~StandInHost()
{
    // Its queue waits for one more record to see the request.
    m_logThread.stop();
    m_logThread.enqueue(3, "StandInHost", "signed out");
    m_logThread.wait();
}

QString StandInHost::start(const QString& appFolder)
{
    m_appFolder = appFolder;
    const QString companyFile = appFolder + "/standin/company.json";
    if (!m_company.load(companyFile))
        return "cannot read the company " + QDir::toNativeSeparators(companyFile);

    m_account.setUserId(m_company.signedInId());
    m_account.setDomain(m_company.domain());
    m_login.setAuthID(m_company.authId());
    setUpProfile(appFolder);

    m_logFile = std::make_unique<CLogFile>(m_user.getUserDataPath() + "/murmel.log");
    m_logThread.setWriter(m_logFile.get());
    m_logThread.start();

    m_context.setNetworkAccessManager(&m_network);
    m_context.setLogFile(m_logFile.get());
    m_context.setLogThread(&m_logThread);
    m_context.setPassportLoginServer(&m_login);
    m_context.setSysUIData(&m_skin);
    m_context.setSelfAccount(&m_account);
    m_context.setUserInfo(&m_user);

    if (m_translator.load(appFolder + "/translations/murmel_zh_CN.qm"))
        QCoreApplication::installTranslator(&m_translator);
    // Qt's own wording, such as the standard menus of a line edit, as the client installs it.
    if (m_qtTranslator.load("qtbase_zh_CN", QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qtTranslator);
    return {};
}

void StandInHost::setUpProfile(const QString& appFolder)
{
    m_user.loadMessageFolder();
    m_user.loadUserSettings(m_company.signedInId());
    QDir().mkpath(m_user.getUserDataPath());
    QDir().mkpath(m_user.getHeadImageDir());
    // The client installs the pages into the message folder, where the plug-in looks for them.
    CommonFun::copyDirectory(QDir(appFolder + "/index"), QDir(m_user.getMsgFileAbsolutePath() + "/index"), true);
}

QString StandInHost::loadPlugin(const QString& pluginFile)
{
    m_loader.setFileName(pluginFile);
    QObject* const root = m_loader.instance();
    if (!root)
        return m_loader.errorString();
    m_plugin = qobject_cast<PluginInterface*>(root);
    if (!m_plugin)
        return QDir::toNativeSeparators(pluginFile) + " is not a Murmel plug-in";

    m_plugin->setHostContext(&m_context);
    // The cards resolve their avatars in the signed-in user's folders, which the context now names.
    m_company.buildRecords();
    // The client has the user's own head image from signing in; the others it fetches when asked.
    placeHeadImage(m_company.self().getUserJid(), m_company.self().getVcardInfo().getAvatarPath());
    m_context.setContactMap(m_company.contacts());
    m_context.updateUserStatuses(m_company.presence());

    m_plugin->setEventReceiver(this);
    m_processor = m_plugin->messageProcessor();
    m_window = m_plugin->mainWidget(nullptr);
    m_window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    m_window->setWindowTitle(QStringLiteral("Murmel"));
    // At the size that the plug-in planned for the screen and its scale.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_window->move(screen->availableGeometry().center() - m_window->rect().center());
    // Sees the window's own events and the presses on its lower right corner.
    qApp->installEventFilter(this);
    return {};
}

void StandInHost::showPage(Page page, const QString& target, int kind, const QByteArray& attachment)
{
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    m_pluginThinksMaximized = m_window->isMaximized();
    const HostMessage code = page == Page::Moments ? HostMessage::ShowMomentsPage : HostMessage::ShowForumPage;
    tell(code, m_pluginThinksMaximized, target, attachment, kind);
}

void StandInHost::sendToPlugin(HostMessage code, const QByteArray& payload)
{
    BaseEvent message(int(code), payload, ModuleId::plugin, ModuleId::mainWindow, {}, true, false);
    QCoreApplication::sendEvent(m_processor, &message);
    emit noted(QString("told the plug-in %1").arg(int(code), 0, 16));
}

QByteArray StandInHost::attachmentOf(const void* record)
{
    return writePayload(addressOf(record));
}

void StandInHost::announceFriendInfo(const QString& userId)
{
    if (const FriendData* person = m_company.friendOf(userId)) {
        const VcardInfo card = person->getVcardInfo();
        tell(HostMessage::FriendInfoChanged, person->getUserJid(), addressOf(&card));
    }
}

void StandInHost::announceHeadImage(const QString& userId)
{
    if (const FriendData* person = m_company.friendOf(userId))
        fetchHeadImage(person->getUserJid(), person->getVcardInfo().getAvatarPath());
}

void StandInHost::toggleMaximized()
{
    setMaximized(!m_window->isMaximized());
}

void StandInHost::setUnread(int count, const QString& senderPhoto)
{
    m_unreadCount = count;
    m_unreadPhoto = senderPhoto;
}

void StandInHost::applySkin(const SysUIData& skin)
{
    // The context points at this record, so the plug-in reads the new skin from there too.
    m_skin = skin;
    tell(HostMessage::SkinChanged, addressOf(&m_skin));
}

bool StandInHost::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::WindowStateChange) {
        noteWindowState();
        return false;
    }
    // Only mouse events: the filter sees every object's events, also those of objects still being built.
    const bool mouse = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove
                       || event->type() == QEvent::MouseButtonRelease;
    if (!mouse || !m_window)
        return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != m_window)
        return false;

    // The page covers the window up to its edges, so the corner is watched before any widget sees the press.
    const auto* mouseEvent = static_cast<QMouseEvent*>(event);
    const QPoint inWindow = m_window->mapFromGlobal(mouseEvent->globalPos());
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        if (mouseEvent->button() != Qt::LeftButton || m_window->isMaximized())
            return false;
        const QRect grip(m_window->width() - resizeGrip, m_window->height() - resizeGrip, resizeGrip, resizeGrip);
        m_resizing = grip.contains(inWindow);
        // A press that nothing in the title area took comes up to the window.
        if (!m_resizing && watched == m_window && inWindow.y() < dragAreaHeight)
            m_dragOffset = mouseEvent->globalPos() - m_window->frameGeometry().topLeft();
        return m_resizing;
    }
    case QEvent::MouseMove:
        if (m_resizing) {
            m_window->resize(m_window->minimumSizeHint().expandedTo(QSize(inWindow.x(), inWindow.y())));
            return true;
        }
        if (!m_dragOffset.isNull())
            m_window->move(mouseEvent->globalPos() - m_dragOffset);
        return false;
    default: {
        const bool wasResizing = m_resizing;
        m_dragOffset = {};
        m_resizing = false;
        return wasResizing;
    }
    }
}

void StandInHost::setMaximized(bool maximized)
{
    if (maximized) {
        m_normalGeometry = m_window->geometry();
        // A new geometry ends the maximised state, so it comes first.
        m_window->setGeometry(m_window->screen()->availableGeometry());
        m_window->setWindowState(m_window->windowState() | Qt::WindowMaximized);
    } else {
        m_window->setWindowState(m_window->windowState() & ~Qt::WindowMaximized);
        m_window->setGeometry(m_normalGeometry);
    }
}

void StandInHost::noteWindowState()
{
    if (m_window->isMinimized() || m_window->isMaximized() == m_pluginThinksMaximized)
        return;
    m_pluginThinksMaximized = m_window->isMaximized();
    tell(HostMessage::WindowSizeChanged);
}

#include "moc_StandInHost.cpp"
