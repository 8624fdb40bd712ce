/*
 * Shows the host's own windows around the social pages: person and contact cards, a picture
 * viewer, an emoticon picker, skins, votes and a chat. Each kind has one guarded pointer, and
 * opening a window deletes the one before it in the same slot. Closing a window also deletes it,
 * which empties its slot. What the user picks goes back through the host, an emoticon or a vote as
 * a message and a skin through applySkin(). The vote windows post to the services and fill in
 * their text when the reply arrives.
 */
#include "HostDialogs.h"

#include "HostPlacement.h"
#include "StandInHost.h"
#include "common/Dpi.h"
#include "host/HostProtocol.h"

#include <QCursor>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkCookie>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QXmlStreamReader>

namespace {

constexpr int cardAvatarSide = 64;
/// At the scale of 1.0; the picker follows the window's scale, as the client's own windows do.
constexpr int emoticonSide = 28;
constexpr int emoticonColumns = 8;
/// At the scale of 1.0: how far below the pointer a page hands the point, clear of the tool under the pointer.
constexpr int pointerReach = 25;
constexpr QSize viewerSize(640, 520);
/// How long a vote made in the vote page runs.
constexpr qint64 voteLasts = qint64(7) * 24 * 3600 * 1000;

// The label is what the button in the chooser says; the name identifies the skin to clientSkin()
// and also serves as the button's object name.
struct Skin
{
    const char* label;
    const char* name;
    const char* color;
};

// The two skins of the client, and two of the kind a user makes, whose accent the plug-in takes over.
constexpr Skin skins[] = {
    {"Green", "ThemeGreen", "#33af56"},
    {"Grey", "ThemeGrey", "#7c7c7c"},
    {"Blue", "ThemeBlue", "#2f7fd8"},
    {"Red", "ThemeRed", "#e6513d"},
};

// The pictures are file names relative to the emoticon folder; the picker puts the folder in
// front.
struct Emoticon
{
    QString image;
    /// The same, larger, for a preview.
    QString largeImage;
    QString shortcut;
    QString explain;
};

// A file that cannot be opened gives an empty list, and the picker then opens without buttons.
QList<Emoticon> readEmoticons(const QString& indexFile)
{
    QFile file(indexFile);
    QList<Emoticon> emoticons;
    if (!file.open(QIODevice::ReadOnly))
        return emoticons;
    QXmlStreamReader xml(&file);
    while (xml.readNextStartElement()) {
        // Going on without skipping the root element steps into it, so the next start element read
        // is its first entry.
        if (xml.name() == QLatin1String("emoticons"))
            continue;
        Emoticon emoticon;
        // Ends at the closing tag of the entry, which leaves the outer loop ready for the next
        // one. Children with other names are read and dropped.
        while (xml.readNextStartElement()) {
            // Reading the text moves the reader to the child's closing tag, which bears the same
            // name, so the comparisons below still see the right one.
            const QString value = xml.readElementText();
            if (xml.name() == QLatin1String("image"))
                emoticon.image = value;
            else if (xml.name() == QLatin1String("showimage"))
                emoticon.largeImage = value;
            else if (xml.name() == QLatin1String("shortcut"))
                emoticon.shortcut = value;
            else if (xml.name() == QLatin1String("explain"))
                emoticon.explain = value;
        }
        emoticons.append(emoticon);
    }
    return emoticons;
}

// One table row, or nothing for an empty value, so that a card has no blank lines. The value is
// escaped because it lands in rich text; the label goes in as it is.
QString line(const QString& label, const QString& value)
{
    return value.isEmpty() ? QString() : QString("<tr><td>%1</td><td>%2</td></tr>").arg(label, value.toHtmlEscaped());
}

/// The pages name their pictures by file address, the plug-in lists them by path: the viewer takes both.
QString localPath(const QString& picture)
{
    const QUrl address(picture);
    // Cleaning makes different spellings of one path compare equal, as the viewer's search in its
    // list requires: /a/b/../c.jpg becomes /a/c.jpg.
    return QDir::cleanPath(address.isLocalFile() ? address.toLocalFile() : picture);
}

QStringList localPaths(const QStringList& pictures)
{
    QStringList paths;
    for (const QString& picture : pictures)
        paths << localPath(picture);
    return paths;
}

/// Left and right page through the pictures.
class ImageViewer : public QDialog
{
public:
    // A picture that is not in the list is shown alone, in a list of its own. The list is
    // therefore never empty and the index always finds the picture.
    ImageViewer(const QString& picture, const QStringList& pictures)
        : m_paths(localPaths(pictures).contains(localPath(picture)) ? localPaths(pictures)
                                                                    : QStringList{localPath(picture)})
        , m_index(int(m_paths.indexOf(localPath(picture))))
    {
        setWindowTitle("Picture");
        setAttribute(Qt::WA_DeleteOnClose);
        m_picture.setAlignment(Qt::AlignCenter);
        // A label otherwise takes the size of its pixmap as its minimum, and the window could not
        // be made smaller than the picture it shows.
        m_picture.setMinimumSize(1, 1);
        auto* const layout = new QVBoxLayout(this);
        layout->addWidget(&m_picture, 1);
        auto* const bar = new QHBoxLayout;
        auto* const previous = new QPushButton("<");
        auto* const next = new QPushButton(">");
        bar->addWidget(previous);
        bar->addWidget(&m_place, 1, Qt::AlignCenter);
        bar->addWidget(next);
        layout->addLayout(bar);
        connect(previous, &QPushButton::clicked, this, [this] { turn(-1); });
        connect(next, &QPushButton::clicked, this, [this] { turn(1); });
        resize(viewerSize);
        turn(0);
    }

    QString shownPath() const { return m_paths.value(m_index); }

protected:
    // Other keys go on to the dialog, which closes on Escape.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Left)
            turn(-1);
        else if (event->key() == Qt::Key_Right)
            turn(1);
        else
            QDialog::keyPressEvent(event);
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QDialog::resizeEvent(event);
        // A step of zero stays on the same picture and scales it anew to the label's new size.
        turn(0);
    }

private:
    // Moves by the step and redraws, stopping at both ends: on the last of three pictures the
    // index is 2, a step of 1 is bounded back to 2, and the place reads 3 / 3. The picture is
    // loaded from its file each time, so scaling starts from the full size and repeated resizing
    // does not blur it.
    void turn(int step)
    {
        m_index = qBound(0, m_index + step, int(m_paths.size()) - 1);
        const QPixmap picture(shownPath());
        if (picture.isNull())
            m_picture.setText("This picture cannot be shown:\n" + shownPath());
        else
            m_picture.setPixmap(picture.scaled(m_picture.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        m_place.setText(QString("%1 / %2").arg(m_index + 1).arg(m_paths.size()));
    }

    // Declared before the index, which the constructor looks up in this list; members are
    // initialised in the order of their declaration.
    QStringList m_paths;
    int m_index;
    // The labels are members although the layout makes them children of the dialog. They are
    // destroyed before the QWidget base and leave its list of children, so they are not deleted a
    // second time.
    QLabel m_picture;
    QLabel m_place;
};

} // namespace

// Only a reference is kept, so the host has to outlive this object.
HostDialogs::HostDialogs(StandInHost& host)
    : m_host(host)
{
}

HostDialogs::~HostDialogs()
{
    closeAll();
}

// Puts a new, still hidden window without a parent into the slot and deletes the old one at once.
// An empty slot is fine, as deleting null does nothing. The slot is a QPointer, so it turns null
// by itself when the user closes the window and the window is deleted.
template <typename Window>
Window* HostDialogs::replace(QPointer<QWidget>& slot)
{
    delete slot.data();
    auto* const window = new Window;
    window->setAttribute(Qt::WA_DeleteOnClose);
    slot = window;
    return window;
}

// Lays out the avatar and the details in the given empty widget and returns that same widget. The
// hover card and the contact card share it and differ only in their frames. For somebody the
// company does not know, a line of text takes the place of the details and the avatar stays empty.
QWidget* HostDialogs::cardOf(const QString& jidOrId, QWidget* card) const
{
    const HostCompany& company = m_host.company();
    const FriendData* person = company.friendOf(jidOrId);
    auto* const avatar = new QLabel;
    auto* const text = new QLabel;
    text->setTextFormat(Qt::RichText);
    if (person) {
        const VcardInfo vcard = person->getVcardInfo();
        const QPixmap picture(company.storedAvatar(company.photoNameOf(jidOrId)));
        avatar->setPixmap(
            picture.scaled(cardAvatarSide, cardAvatarSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        // All the strings go into a single arg() call, which fills the placeholders in one pass. A
        // %2 inside somebody's motto is therefore left as text.
        text->setText(QString("<b>%1</b><table>%2%3%4%5%6%7</table>")
                          .arg(vcard.getNickName().toHtmlEscaped(), line("Duty", vcard.getDuty()),
                               line("Unit", vcard.getOrgName()), line("Mobile", vcard.getMobile()),
                               line("Phone", vcard.getExtension()), line("Mail", vcard.getEmail()),
                               line("Motto", vcard.getSign())));
    } else {
        text->setText("Nobody in the company has the id " + HostCompany::idOf(jidOrId).toHtmlEscaped());
    }
    auto* const layout = new QHBoxLayout(card);
    layout->addWidget(avatar, 0, Qt::AlignTop);
    layout->addWidget(text, 1);
    return card;
}

void HostDialogs::showPersonCard(const QString& jid, const QPoint& at)
{
    auto* const card = replace<QFrame>(m_personCard);
    card->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    card->setFrameShape(QFrame::Box);
    card->setStyleSheet("QFrame { background: white; }");
    cardOf(jid, card);
    // The size has to be settled before the move, which uses the height to put the card's lower
    // edge at the point: a card 120 high asked for at y 500 starts at 380.
    card->adjustSize();
    card->move(at - QPoint(0, card->height()));
    card->show();
}

// Closing is enough, since the card deletes itself on close. With no card open this does nothing.
void HostDialogs::hidePersonCard()
{
    if (m_personCard)
        m_personCard->close();
}

void HostDialogs::showContactCard(const QString& userId)
{
    auto* const card = replace<QDialog>(m_contactCard);
    card->setWindowTitle("Contact card");
    cardOf(userId, card);
    card->show();
}

void HostDialogs::viewImage(const QString& path, const QStringList& paths)
{
    // Does by hand what replace() does for the others, because the viewer's constructor takes
    // arguments. The viewer sets its own deletion on close.
    delete m_viewer.data();
    m_viewer = new ImageViewer(path, paths);
    m_viewer->show();
}

// The requester is not looked at here; it goes back unchanged with the chosen emoticon, together
// with the JID.
void HostDialogs::showEmoticonPicker(const QString& jid, const QPoint& at, int requester)
{
    auto* const picker = replace<QFrame>(m_picker);
    // A popup closes on a click outside it, so no button for cancelling is needed.
    picker->setWindowFlags(Qt::Popup);
    picker->setFrameShape(QFrame::Box);
    auto* const grid = new QGridLayout(picker);
    grid->setSpacing(2);
    const QString folder = m_host.appFolder() + "/Resources/Emotion/";
    const QList<Emoticon> emoticons = readEmoticons(folder + "Emotcion_zh_CN.xml");
    for (int i = 0; i < emoticons.size(); ++i) {
        const Emoticon& emoticon = emoticons[i];
        auto* const button = new QToolButton;
        button->setObjectName(emoticon.shortcut);
        // An icon is never drawn larger than its picture, so the larger one is drawn smaller.
        const QSize side = dpiScaleSize(emoticonSide, emoticonSide);
        // An entry without a larger picture falls back to its ordinary one.
        const QPixmap large(folder + (emoticon.largeImage.isEmpty() ? emoticon.image : emoticon.largeImage));
        button->setIcon(large.scaled(side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        button->setIconSize(side);
        button->setToolTip(emoticon.explain);
        button->setAutoRaise(true);
        // The client hands over the picture's whole path: the plug-in shows the file, wherever it lies.
        const QString picture = folder + emoticon.image;
        // The captures are copies, because the list of emoticons is gone by the time a button is
        // clicked. Closing only schedules the picker's deletion, so the copies can still be used
        // in the message after it.
        QObject::connect(button, &QToolButton::clicked, picker, [this, picker, jid, emoticon, picture, requester] {
            picker->close();
            m_host.tell(HostMessage::EmoticonChosen, jid, emoticon.shortcut, picture, requester);
        });
        // Fills the grid row by row: with eight columns, the tenth emoticon has index 9 and lands
        // in row 1, column 1, both counted from zero.
        grid->addWidget(button, i / emoticonColumns, i % emoticonColumns);
    }
    // The position below is worked out from the picker's size, so the size has to be final first.
    picker->adjustSize();
    // Clear of the point and of the tool under the pointer that asked: the page hands a point a little below it.
    const QRect area = HostPlacement::freeAreaAt(at);
    picker->move(
        HostPlacement::clearOfPoint(at, QCursor::pos(), dpiScale(pointerReach), picker->size(), area).topLeft());
    picker->show();
}

// Builds the record for a skin by its name, starting from the default skin. An unknown name
// matches nothing and returns that default unchanged.
SysUIData clientSkin(const QString& themeName)
{
    // Where the green skin has its green, a skin that a user makes has its own colour; the grey skin keeps the green
    // in its controls, as the client's built-in skins do.
    SysUIData record = SysUIData::defaultSkin();
    for (const Skin& skin : skins) {
        if (themeName != skin.name)
            continue;
        const QString accent(skin.color);
        record.setThemeName(skin.name);
        record.setThemeColor(accent);
        // A built-in skin takes only its name and theme colour from the table; the accent fields
        // below keep their defaults.
        if (record.isBuiltInSkin())
            break;
        record.setField7(accent);
        record.setField8(accent);
        record.setPageSkinColor(accent);
        record.setButtonHoverBackgroundColor(accent);
        record.setField43(accent);
        record.setField44(accent);
        record.setField48(accent);
        record.setField55(accent);
    }
    return record;
}

void HostDialogs::showSkinChooser()
{
    auto* const chooser = replace<QDialog>(m_skins);
    chooser->setWindowTitle("Skins");
    auto* const layout = new QHBoxLayout(chooser);
    for (const Skin& skin : skins) {
        auto* const button = new QPushButton(skin.label);
        button->setObjectName(skin.name);
        button->setStyleSheet(QString("background: %1; color: white; padding: 12px 18px;").arg(skin.color));
        // The skin is copied into the handler, and its strings are literals, so both remain valid
        // after this method has returned.
        QObject::connect(button, &QPushButton::clicked, chooser, [this, chooser, skin] {
            m_host.applySkin(clientSkin(skin.name));
            chooser->close();
        });
        layout->addWidget(button);
    }
    chooser->show();
}

// Offers a form for a new vote, creates the vote at the services and reports it to the plug-in.
// The page stays open, with a message, until the services have confirmed the vote or the user
// gives up.
void HostDialogs::showVotePage()
{
    auto* const page = replace<QDialog>(m_votes);
    page->setWindowTitle("Votes");
    auto* const title = new QLineEdit("Where shall we hold the summer outing?");
    title->setObjectName("voteTitle");
    // Wide enough for the title it offers, which would otherwise open scrolled to its end.
    title->setMinimumWidth(title->fontMetrics().horizontalAdvance(title->text()) * 5 / 4);
    title->setCursorPosition(0);
    auto* const options = new QPlainTextEdit("By the lake\nIn the hills\nAt the seaside");
    options->setObjectName("voteOptions");
    auto* const problem = new QLabel;
    auto* const buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* const layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel("Title:"));
    layout->addWidget(title);
    layout->addWidget(new QLabel("Options, one a line:"));
    layout->addWidget(options);
    layout->addWidget(problem);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, page, [this, page, title, options, problem, buttons] {
        // Empty lines fall away here, and lines of blanks only in the loop below: a lake, a line
        // of spaces and a hill give three parts but two options.
        const QStringList choices = options->toPlainText().split(u'\n', Qt::SkipEmptyParts);
        QJsonArray sub;
        for (const QString& choice : choices) {
            if (!choice.trimmed().isEmpty())
                sub.append(QJsonObject{{"title", choice.trimmed()}, {"objectId", ""}});
        }
        const QString voteTitle = title->text().trimmed();
        if (voteTitle.isEmpty() || sub.isEmpty()) {
            problem->setText("A vote needs a title and at least one option.");
            return;
        }
        // The client makes the vote at the services as its signed-in user.
        const QList<std::pair<const char*, QString>> fields = {
            {"voteTitle", voteTitle},
            {"voteType", "0"},
            {"endTime", QString::number(QDateTime::currentMSecsSinceEpoch() + voteLasts)},
            {"voteResType", "0"},
            {"sharingMode", "true"},
            {"voteSubType", "0"},
            {"anonYmous", "false"},
            {"sub", QString::fromUtf8(QJsonDocument(sub).toJson(QJsonDocument::Compact))},
        };
        // Keeps a second click from making a second vote while the first request is under way. A
        // failure enables the buttons again for another try.
        buttons->setEnabled(false);
        problem->setText("Making the vote...");
        QNetworkReply* const reply = postToServices("vote/createVote", fields);
        // A page that goes away first takes its unfinished request with it.
        QObject::connect(page, &QObject::destroyed, reply, &QObject::deleteLater);
        // The page is the context of the handler, so the handler is not called once the page has
        // been deleted.
        QObject::connect(reply, &QNetworkReply::finished, page, [this, page, problem, buttons, reply, voteTitle] {
            reply->deleteLater();
            const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
            const QString voteId = answer["voteId"].toString();
            // An answer without a numeric code reads as -1 and counts as a failure, and so does
            // text that is not JSON, since it parses to an empty object.
            if (reply->error() != QNetworkReply::NoError || answer["code"].toInt(-1) != 0 || voteId.isEmpty()) {
                problem->setText("The services did not make the vote.");
                buttons->setEnabled(true);
                return;
            }
            // The closing is reported first: the plug-in answers it by closing the composer's vote card, which
            // must then show the vote that follows.
            page->close();
            // The closed page is deleted only when control returns to the event loop, so the
            // captured title and id are still good here.
            const QString self = m_host.company().signedInId();
            // The message carries only the record's address, so the record is a member and not a
            // local, which would be gone when this handler ends. It starts out fresh so that
            // nothing of an earlier vote stays in it.
            m_chosenVote = VoteShareData();
            m_chosenVote.setVoteId(voteId);
            m_chosenVote.setTitle(voteTitle);
            m_chosenVote.setCreatorId(self);
            // A vote names its creator: the pages show who started it.
            m_chosenVote.setDescribe(m_host.company().nameOf(self));
            m_chosenVote.setShareMode(true);
            m_host.tell(HostMessage::VoteMade, addressOf(&m_chosenVote));
        });
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, page, &QDialog::close);
    // Sent however the user leaves the page, whether the vote was made, cancelled or closed by the
    // window's frame, so that the vote button does not stay disabled.
    QObject::connect(page, &QDialog::finished, page, [this] { m_host.tell(HostMessage::EnableVoteButton); });
    page->show();
}

// The window opens at once with the name alone; the options and their counts are added when the
// services answer.
void HostDialogs::showVoteDetail(const QString& voteId, const QString& voteName)
{
    auto* const detail = replace<QDialog>(m_voteDetail);
    detail->setWindowTitle("Vote");
    const QString heading = "<b>" + voteName.toHtmlEscaped() + "</b>";
    auto* const text = new QLabel(heading);
    text->setObjectName("voteText");
    auto* const layout = new QVBoxLayout(detail);
    layout->addWidget(text);
    // The services know the vote as it stands now, with every ballot cast since it was made.
    QNetworkReply* const reply = postToServices("vote/getVoteInfo", {{"voteId", voteId}});
    QObject::connect(detail, &QObject::destroyed, reply, &QObject::deleteLater);
    // The label is the context, so an answer that comes after the window has closed finds no
    // handler to run.
    QObject::connect(reply, &QNetworkReply::finished, text, [text, heading, reply] {
        reply->deleteLater();
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        if (reply->error() != QNetworkReply::NoError || answer["code"].toInt(-1) != 0) {
            text->setText(heading + "<p>The services did not give the vote.</p>");
            return;
        }
        QString options;
        // A count of zero is still the text 0, so line() keeps the row and an option without votes
        // is listed as well.
        for (const QJsonValue option : answer["data"]["sublist"].toArray())
            options += line(option["title"].toString(), QString::number(option["selectNum"].toInt()));
        text->setText(heading + "<table>" + options + "</table>");
    });
    detail->show();
}

// Posts the fields as a form and returns the running reply, which the caller has to delete. The
// key is looked up in the URL table; one that is not there gives an empty address, and the reply
// then ends in an error that both callers show as a failed request.
QNetworkReply* HostDialogs::postToServices(const QString& urlKey, const QList<std::pair<const char*, QString>>& fields)
{
    // As the client does: as its signed-in user, under the address that its URL table names.
    const QSettings table(m_host.appFolder() + "/allurl.ini", QSettings::IniFormat);
    QNetworkRequest request(QUrl(table.value(urlKey).toString()));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    request.setHeader(QNetworkRequest::CookieHeader,
                      QVariant::fromValue(QNetworkCookie("imAuthId", m_host.company().authId().toLatin1())));
    QByteArray body;
    // Values are percent-encoded so that an & or = in them cannot split a field: a title of Tea &
    // cake with a type of 0 gives voteTitle=Tea%20%26%20cake&voteType=0. Names go in as they are
    // and have to be plain.
    for (const auto& [name, value] : fields)
        body += (body.isEmpty() ? "" : "&") + QByteArray(name) + '=' + QUrl::toPercentEncoding(value);
    return m_network.post(request, body);
}

// The chat only repeats what is typed in its own history; nothing is sent to anyone. Somebody
// outside the company's records is named by the JID in the title.
void HostDialogs::showChat(const QString& jid)
{
    auto* const chat = replace<QDialog>(m_chat);
    const FriendData* person = m_host.company().friendOf(jid);
    chat->setWindowTitle("Chat with " + (person ? person->getVcardInfo().getNickName() : jid));
    auto* const history = new QPlainTextEdit;
    history->setReadOnly(true);
    auto* const input = new QLineEdit;
    input->setPlaceholderText("Message");
    auto* const layout = new QVBoxLayout(chat);
    layout->addWidget(history);
    layout->addWidget(input);
    QObject::connect(input, &QLineEdit::returnPressed, chat, [history, input] {
        history->appendPlainText("Me: " + input->text());
        input->clear();
    });
    chat->show();
}

// Deletes the windows at once instead of closing them, so none is left whose handlers still point
// to this object when the destructor calls it. The slots turn null with their windows, so calling
// it again does nothing.
void HostDialogs::closeAll()
{
    for (QPointer<QWidget>* window :
         {&m_personCard, &m_contactCard, &m_viewer, &m_picker, &m_skins, &m_votes, &m_voteDetail, &m_chat})
        delete window->data();
}
