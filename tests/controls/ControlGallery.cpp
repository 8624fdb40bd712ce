// Draws every themed control, dialog page, menu and emoticon group into PNG files, in the built-in skins and in a
// skin of the user's, at the scale factors 1.0 and 1.5, for looking at them. Not a test: nothing is checked here.
//
// Usage: ControlGallery <folder>. The scale factor is fixed for a process, so each factor runs in a process of its
// own; the pictures are named <skin>-<factor>-<subject>.png.

#include "common/CommonFun.h"
#include "common/Constants.h"
#include "common/Dpi.h"
#include "controls/BaseDialogEx.h"
#include "controls/CBaseFormEx.h"
#include "controls/CHeadImageLabel.h"
#include "controls/CIconButtonEx.h"
#include "controls/CLineEditEx.h"
#include "controls/CMenuEx.h"
#include "controls/CPushButtonIconEx.h"
#include "controls/CSearchLineEditEx.h"
#include "controls/CTextEditEx.h"
#include "controls/ComboboxEx.h"
#include "controls/ErrorMessage.h"
#include "controls/Glyphs.h"
#include "controls/HotLabel.h"
#include "controls/MyLabel.h"
#include "controls/PopupWindow.h"
#include "controls/PushButtonEx.h"
#include "data/SysUIData.h"
#include "emotion/CEmoticonManager.h"
#include "support/Sandbox.h"
#include "support/TestHost.h"

#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <functional>

namespace {

// Qt counts 96 dpi as normal size, so 144 stands for the factor 144 / 96 = 1.5. main passes each
// value to a child process in QT_FONT_DPI.
constexpr int factorDpis[] = {96, 144};
// Both code points lie in Unicode's private use area, so they show a picture only in a font that
// defines them.
constexpr QChar refreshGlyph(0xE631);
constexpr QChar backGlyph(0xE63A);

// Holds plain pointers to literals, which lets the table below be constexpr.
struct Skin
{
    const char* name;
    const char* color;
};

// The two built-in skins, and one that a user made, whose accent the controls take over.
constexpr Skin skins[] = {{"ThemeGreen", "#33af56"}, {"ThemeGrey", "#7c7c7c"}, {"ThemeBlue", "#2f7fd8"}};

/// A built-in skin as the host sends it; a user's skin also has its colour wherever the green skin has green.
SysUIData makeSkin(const Skin& skin)
{
    // Starts from the complete default skin, so fields that are not set here keep usable values.
    SysUIData theme = SysUIData::defaultSkin();
    theme.setThemeName(skin.name);
    theme.setThemeColor(skin.color);
    if (theme.isBuiltInSkin())
        return theme;
    // The setters need one common signature, because the loop deduces a single type for the whole
    // list. A setter that takes another parameter type would not compile here.
    for (auto setter : {&SysUIData::setField7, &SysUIData::setField8, &SysUIData::setPageSkinColor,
                        &SysUIData::setButtonHoverBackgroundColor, &SysUIData::setField43, &SysUIData::setField44,
                        &SysUIData::setField48, &SysUIData::setField55})
        (theme.*setter)(skin.color);
    return theme;
}

// Draws the subjects in one skin after another. The take functions build their controls anew and
// leave grabbed pictures in m_shots, and writeSheet turns what has gathered there into one file
// and empties the list. The sheet a picture lands on therefore depends only on the order of calls
// in takeAll. QApplication and the test host must exist before takeAll runs.
class Gallery
{
public:
    explicit Gallery(const QString& folder)
        : m_folder(folder)
    {
    }

    void takeAll(const Skin& skin)
    {
        *CommonFun::themeData() = makeSkin(skin);
        // The skin has been replaced just before, ahead of any control being built. One decimal is
        // always written, so the prefix reads "ThemeGrey-1.0-" or "ThemeGrey-1.5-".
        m_prefix = QString("%1-%2-").arg(skin.name).arg(currentDpiScaleFactor(), 0, 'f', 1);

        takeBoard();
        writeSheet("controls");
        takeMessageBoxes();
        writeSheet("message-boxes");
        takePrompts();
        writeSheet("prompts");
        // Menus, combo lists, context menus and the popup share one sheet, because none is written
        // until all four have run.
        takeMenus();
        takeComboLists();
        takeContextMenus();
        takePopup();
        writeSheet("popups");
        takeEmoticons();
        writeSheet("emoticons");
    }

private:
    /// Translucent windows are laid on a grey backdrop, so that their shadow and corners show.
    void save(QWidget* widget, const QString& subject)
    {
        // Lets pending layout and paint events run first, so that the grab shows the finished
        // window.
        QCoreApplication::processEvents();
        keep(widget->grab().toImage(), subject);
    }

    // Takes pictures that are already composed, such as those of saveOpenList, which no single
    // widget could deliver.
    void keep(const QImage& shot, const QString& subject) { m_shots.append({subject, shot}); }

    /// Lays what was kept since the last sheet side by side, in rows, and writes it as one picture.
    void writeSheet(const QString& name)
    {
        constexpr int margin = 12;
        constexpr int caption = 18;
        constexpr int rowWidth = 1400;
        // The first pass only computes places, because the size of the sheet must be known before
        // anything can be painted on it.
        QList<QRect> places;
        QPoint at(margin, margin);
        int rowHeight = 0;
        int width = 0;
        for (const auto& [subject, shot] : std::as_const(m_shots)) {
            // A row breaks when the next picture would pass 1400. After one of width 800 the
            // position is 12 + 800 + 12 = 824, so a width of 500 still fits and 700 starts a new
            // row. The first condition keeps a picture wider than the limit from leaving an empty
            // row above it.
            if (at.x() > margin && at.x() + shot.width() > rowWidth) {
                at = QPoint(margin, at.y() + rowHeight + margin);
                rowHeight = 0;
            }
            // Each place is that of the picture alone. Its caption goes into the 18 pixels above,
            // which the row height includes.
            places.append(QRect(at + QPoint(0, caption), shot.size()));
            rowHeight = qMax(rowHeight, caption + shot.height());
            at.rx() += shot.width() + margin;
            width = qMax(width, at.x());
        }
        // The width already contains the right margin, since every step to the right added one.
        // With no pictures kept it stays 0, the image is null and no file is written.
        QImage sheet(width, at.y() + rowHeight + margin, QImage::Format_ARGB32);
        sheet.fill(QColor("#9aa0a6"));
        QPainter painter(&sheet);
        painter.setFont(QFont("DejaVu Sans", 9));
        for (int i = 0; i < m_shots.size(); ++i) {
            painter.drawText(places[i].topLeft() - QPoint(0, 5), m_shots[i].first);
            painter.drawImage(places[i].topLeft(), m_shots[i].second);
        }
        // The painter would otherwise live until the function ends, and painting has to be
        // finished before the image is saved.
        painter.end();
        sheet.save(m_folder.filePath(m_prefix + name + ".png"));
        m_shots.clear();
    }

    /// Grabs the window that the call opens, then closes it. The call may block in the window's own loop.
    void saveWhileOpen(const QString& subject, bool popup, const std::function<void()>& open)
    {
        bool done = false;
        // The timer is set before the window opens, because open() may not return until the window
        // closes. In that case the timer fires inside the window's own loop, takes the picture and
        // closes the window, which lets open() return.
        QTimer::singleShot(50, [this, subject, popup, &done] {
            // Set before anything else, so it says that the timer has fired and not that a picture
            // was taken. The wait below thus also ends when no window was found.
            done = true;
            // Qt tracks menus and other popups apart from modal dialogs, so the caller has to say
            // which kind it opens.
            QWidget* window = popup ? QApplication::activePopupWidget() : QApplication::activeModalWidget();
            if (!window) {
                qWarning("Nothing opened for %s", qPrintable(subject));
                return;
            }
            save(window, subject);
            window->close();
        });
        open();
        // Needed when open() returns at once: the timer then fires while this wait runs the event
        // loop. The wait also keeps done alive, which the lambda holds by reference. It gives up
        // after Qt's default of five seconds.
        if (!QTest::qWaitFor([&done] { return done; }))
            qWarning("%s stayed open", qPrintable(subject));
    }

    void takeBoard()
    {
        QWidget board;
        board.setObjectName("board");
        // The selector names the board alone, so the white background does not spread to the
        // controls on it and change their look.
        board.setStyleSheet("QWidget#board { background: white; }");
        auto* form = new QFormLayout(&board);
        form->setHorizontalSpacing(dpiScale(16));
        const auto row = [&](const char* caption, const QList<QWidget*>& widgets) {
            // The widgets are created without a parent. Adding the line to the form hands them to
            // the board, which deletes them when it goes out of scope.
            auto* line = new QHBoxLayout;
            for (QWidget* widget : widgets)
                line->addWidget(widget);
            // The stretch takes the spare width, so the controls stay at the left in their own
            // size.
            line->addStretch();
            form->addRow(caption, line);
        };

        auto* primary = new PushButtonEx;
        primary->setStyleType(PushButtonEx::Primary);
        primary->setText(QObject::tr("sure"));
        auto* plain = new PushButtonEx;
        plain->setText(QObject::tr("cancel"));
        auto* hovered = new PushButtonEx;
        hovered->setText(QObject::tr("cancel"));
        auto* disabled = new PushButtonEx;
        disabled->setStyleType(PushButtonEx::Primary);
        disabled->setText(QObject::tr("sure"));
        disabled->setButtonEnabled(false);
        for (PushButtonEx* button : {primary, plain, hovered, disabled})
            button->setFixedSize(dpiScaleSize(80, 30));
        row("PushButtonEx", {primary, plain, hovered, disabled});

        QList<QWidget*> glyphs;
        const std::pair<QChar, int> kinds[] = {{Glyph::search, CIconButtonEx::Tinted},
                                               {Glyph::edit, CIconButtonEx::Toggle},
                                               {Glyph::minimise, CIconButtonEx::GreyFill},
                                               {Glyph::plus, CIconButtonEx::Constant},
                                               {Glyph::dropDown, CIconButtonEx::Tinted}};
        for (const auto& [glyph, kind] : kinds) {
            auto* button = new CIconButtonEx;
            button->setText(glyph, Glyph::smallSize, kind);
            button->setFixedSize(dpiScaleSize(24, 24));
            glyphs << button;
        }
        auto* checked = new CIconButtonEx;
        checked->setText(Glyph::discard, Glyph::smallSize, CIconButtonEx::Toggle);
        checked->setCheckable(true);
        checked->setChecked(true);
        checked->setFixedSize(dpiScaleSize(24, 24));
        auto* close = new CIconButtonEx;
        close->setUpAsCloseButton();
        close->setFixedSize(dpiScaleSize(24, 24));
        // The stream operator appends to the list and returns it, so the two special buttons
        // follow the plain ones in the same row.
        row("CIconButtonEx", glyphs << checked << close);

        auto* refresh = new CPushButtonIconEx;
        refresh->setIconAndText(refreshGlyph, QObject::tr("refresh"));
        auto* back = new CPushButtonIconEx;
        back->setStyleType(CPushButtonIconEx::Light);
        back->setIconAndText(backGlyph, QObject::tr("back"));
        auto* on = new CPushButtonIconEx;
        on->setIconAndText(refreshGlyph, QObject::tr("refresh"));
        on->setCheckable(true);
        on->setChecked(true);
        on->updateStyle(true);
        for (CPushButtonIconEx* button : {refresh, back, on})
            button->setFixedSize(dpiScaleSize(90, 30));
        // The light look is made for the coloured title area of the social window.
        auto* titleArea = new QWidget;
        titleArea->setObjectName("titleArea");
        // The colour is read from the current theme when the board is built, so takeAll must have
        // set the skin by then.
        titleArea->setStyleSheet(
            QString("QWidget#titleArea { background: %1; }").arg(CommonFun::themeData()->getPageSkinColor()));
        (new QHBoxLayout(titleArea))->addWidget(back);
        // The back button already sits in the layout of titleArea, so the row gets the container
        // in its place.
        row("CPushButtonIconEx", {refresh, on, titleArea});

        auto* search = new CSearchLineEditEx;
        search->enableSearchButton();
        search->setPlaceholderText(QObject::tr("inputkeyword"));
        auto* typed = new CSearchLineEditEx;
        typed->enableSearchButton();
        typed->setText("话题 topic");
        auto* password = new CSearchLineEditEx;
        password->setPasswordMode();
        row("CSearchLineEditEx", {search, typed, password});

        auto* line = new CLineEditEx;
        line->enableDeleteButton();
        line->setText("分组 group");
        line->setDeleteButtonVisible(true);
        auto* empty = new CLineEditEx;
        empty->setPlaceholderText(QObject::tr("inputvantapass"));
        row("CLineEditEx", {line, empty});

        auto* text = new CTextEditEx;
        text->setPlainText("今天天气很好。\nA second line of text.");
        text->setFixedSize(dpiScaleSize(260, 60));
        row("CTextEditEx", {text});

        auto* choice = new ComboboxEx;
        choice->addItems({QObject::tr("recommend"), "week", "month"});
        // Adding rows makes none of them current, so without this call the field would stay empty.
        choice->setCurrentIndex(0);
        choice->setFixedSize(dpiScaleSize(140, 30));
        row("ComboboxEx", {choice});

        auto* head = new CHeadImageLabel;
        head->setFixedSize(dpiScaleSize(40, 40));
        head->setHeadImage("Resources/SystemAvatar/1.jpg");
        auto* fallback = new CHeadImageLabel;
        fallback->setFixedSize(dpiScaleSize(40, 40));
        // The file does not exist, which makes the label show the default head.
        fallback->setHeadImage("missing.png");
        row("CHeadImageLabel", {head, fallback});

        auto* hot = new HotLabel;
        hot->setText("@张三");
        auto* selectable = new MyLabel;
        selectable->setText("可选择的文字 selectable text");
        row("HotLabel, MyLabel", {hot, selectable});

        auto* frame = new CBaseFormEx;
        frame->setTitleHeight(35);
        frame->setFixedSize(dpiScaleSize(220, 120));
        auto* plainFrame = new CBaseFormEx;
        plainFrame->setTitleHeight(35);
        plainFrame->setHideBackgroundImage(true);
        plainFrame->setFixedSize(dpiScaleSize(220, 120));
        row("CBaseFormEx", {frame, plainFrame});

        board.show();
        // Sent by hand to one button only. It has the same text and style as the plain one beside
        // it, so a difference between the two comes from hovering.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(hovered, &enter);
        save(&board, "controls");
    }

    void takeMessageBoxes()
    {
        // One box serves five pictures in turn. Each call waits until the window is closed before
        // the next one shows it again.
        ErrorMessage box(QObject::tr("sure"), QStringLiteral("确定"));
        saveWhileOpen("message", false,
                      [&] { box.showMessage(QObject::tr("offline"), QObject::tr("yourImIsOffline")); });
        saveWhileOpen("message-question", false,
                      [&] { box.showTitledMessage(QObject::tr("tip"), QObject::tr("yourImIsOffline")); });
        saveWhileOpen("message-auto-reply", false, [&] {
            box.showAutoReplyInput(QObject::tr("tip"), QStringLiteral("我现在有事不在，稍后联系你。"));
        });
        saveWhileOpen("message-group-name", false, [&] { box.showGroupNameInput(QObject::tr("tip")); });
        saveWhileOpen("message-tag", false, [&] { box.showTagInput(QObject::tr("tip")); });

        ErrorMessage hotKeys({}, QStringLiteral("确定"));
        // This step counts on the call returning while the box is still open. The box is therefore
        // grabbed directly, without the timer, and closed by hand.
        hotKeys.showHotKeyConflict(QObject::tr("tip"), ErrorMessage::BothHotKeys);
        save(&hotKeys, "message-hot-keys");
        hotKeys.close();
    }

    void takePrompts()
    {
        const int everything = BaseDialogEx::MinimiseButton | BaseDialogEx::CloseButton | BaseDialogEx::OkButton
                               | BaseDialogEx::CancelButton | BaseDialogEx::IgnoreButton | BaseDialogEx::CheckBox;
        const int usual = BaseDialogEx::CloseButton | BaseDialogEx::OkButton | BaseDialogEx::CancelButton;
        // One entry for each picture. Page, buttons and icon are constructor arguments, so every
        // entry gets a dialog of its own.
        const struct
        {
            const char* subject;
            int page;
            int buttons;
            int icon;
        } prompts[] = {{"prompt", BaseDialogEx::PromptPage, everything, BaseDialogEx::QuestionIcon},
                       {"prompt-warning", BaseDialogEx::PromptPage, usual, BaseDialogEx::WarningIcon},
                       {"prompt-line", BaseDialogEx::LineInputPage, usual, BaseDialogEx::NoIcon},
                       {"prompt-browser", BaseDialogEx::BrowserPage, usual, BaseDialogEx::NoIcon},
                       {"prompt-text", BaseDialogEx::TextInputPage, usual, BaseDialogEx::NoIcon}};
        for (const auto& prompt : prompts) {
            BaseDialogEx dialog(nullptr, QObject::tr("tip"), QObject::tr("imgcannotoversix"), prompt.page,
                                prompt.buttons, prompt.icon);
            // Only the first entry has a check box, so only there is a text set for it.
            if (prompt.buttons & BaseDialogEx::CheckBox)
                dialog.setCheckBoxText(QObject::tr("tip"));
            saveWhileOpen(prompt.subject, false, [&] { dialog.execDialog(); });
        }
    }

    void takeMenus()
    {
        for (int kind : {CMenuEx::WithIcons, CMenuEx::WithCheckMarks, CMenuEx::TextOnly}) {
            CMenuEx menu;
            menu.setMenuStyle(kind);
            // The menu owns the group and deletes it. A QActionGroup is exclusive by default, so
            // at most one of the three actions can be checked.
            auto* group = new QActionGroup(&menu);
            for (const QString& text : {QObject::tr("copy"), QObject::tr("delete"), QObject::tr("recommend")}) {
                QAction* action = menu.addAction(text);
                action->setCheckable(kind == CMenuEx::WithCheckMarks);
                action->setActionGroup(group);
            }
            // Shows a mark only in the menu with check marks, since the actions of the others are
            // not checkable.
            menu.actions().first()->setChecked(true);
            if (kind == CMenuEx::WithIcons)
                menu.actions().first()->setIcon(QIcon("Resources/images/CommonCtrls/kvim_list_ic_selected.png"));
            // The caption carries the number of the style, so it changes if the enumerators are
            // renumbered. exec() blocks until the timer closes the menu.
            saveWhileOpen(QString("menu-%1").arg(kind), true, [&] { menu.exec(QPoint(100, 100)); });
        }
    }

    void takeComboLists()
    {
        ComboboxEx choice;
        choice.addItems({QObject::tr("recommend"), "week", "month", "一年以来的全部动态和话题"});
        choice.setCurrentIndex(3);
        // Row 3 is current and row 1 is hovered, so the two states can be told apart in the
        // picture.
        saveOpenList(choice, "combo-choice", 1);

        ComboboxEx longList;
        for (int month = 1; month <= 12; ++month)
            longList.addItem(QString("%1月").arg(month));
        // Twelve rows at the 30 pixels that ComboboxTest measures need 360, well over this height,
        // so the list has to scroll.
        longList.setListHeight(150);
        longList.setScrollBarShown(true);
        saveOpenList(longList, "combo-scrolling", 2);

        ComboboxEx replies;
        replies.setListType(ListV::ReplyList);
        for (const QString& reply : {QStringLiteral("我现在有事不在，稍后联系你。"), QStringLiteral("正在开会")})
            replies.addItem(reply, ListV::ReplyTextRole);
        // This text goes through tr(), so it follows the translator that drawAtOneFactor installs,
        // unlike the fixed replies above.
        replies.addItem(QObject::tr("addnewreply"), ListV::ReplyTextRole);
        saveOpenList(replies, "combo-replies", 0);

        ComboboxEx full;
        full.setListType(ListV::ReplyList);
        full.addItem(QStringLiteral("正在开会"), ListV::ReplyTextRole);
        full.addItem(QObject::tr("notaddnewreply"), ListV::ReplyTextRole);
        saveOpenList(full, "combo-replies-full", 1);
    }

    /// Opens the list and holds the mouse over one of its rows.
    void saveOpenList(ComboboxEx& box, const QString& subject, int hoveredRow)
    {
        box.resize(dpiScaleSize(200, 30));
        box.move(40, 40);
        box.show();
        QCoreApplication::processEvents();
        // The list is opened as a user would do it, by a click on the text field. Events are
        // processed before it so that the box is on screen, and after it so that the rows have
        // their places when visualRect is asked.
        QTest::mouseClick(box.findChild<QLineEdit*>(), Qt::LeftButton);
        QCoreApplication::processEvents();
        const QPoint over = box.view()->visualRect(box.view()->model()->index(hoveredRow, 0)).center();
        // Goes straight to the viewport, where an item view tracks hovering. The old position is
        // one pixel off in both directions, so the event describes a real move.
        QHoverEvent hover(QEvent::HoverMove, over, over - QPoint(1, 1));
        QApplication::sendEvent(box.view()->viewport(), &hover);
        QTest::mouseMove(box.view()->viewport(), over);
        QCoreApplication::processEvents();
        const QPixmap field = box.grab();
        const QPixmap list = box.view()->grab();
        // The list is a window of its own and missing from a grab of the box, so the two pictures
        // are joined. A field of 200 by 30 over a list of 200 by 90 gives an image of 200 by 120.
        QImage image(QSize(qMax(field.width(), list.width()), field.height() + list.height()), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.drawPixmap(0, 0, field);
        painter.drawPixmap(0, field.height(), list);
        painter.end();
        keep(image, subject);
        // An open popup keeps grabbing the mouse, so it must be gone before the next subject is
        // taken.
        box.view()->hide();
    }

    void takeContextMenus()
    {
        CTextEditEx text;
        text.setPlainText("今天天气很好");
        text.selectAll();
        text.show();
        saveWhileOpen("menu-text-edit", true, [&] {
            // A scroll area receives context menu events through its viewport, so the event goes
            // there. sendEvent delivers at once and does not take ownership, which allows an event
            // on the stack. The position is given twice, local to the widget and on the screen.
            QContextMenuEvent event(QContextMenuEvent::Mouse, {10, 10}, text.mapToGlobal(QPoint(10, 10)));
            QApplication::sendEvent(text.viewport(), &event);
        });

        MyLabel label;
        label.setText("可选择的文字");
        label.show();
        saveWhileOpen("menu-label", true, [&] {
            QContextMenuEvent event(QContextMenuEvent::Mouse, {5, 5}, label.mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(&label, &event);
        });

        CLineEditEx line;
        line.setText("分组 group");
        line.show();
        saveWhileOpen("menu-line-edit", true, [&] {
            QContextMenuEvent event(QContextMenuEvent::Mouse, {5, 5}, line.mapToGlobal(QPoint(5, 5)));
            // Here the target is the inner line edit, while the label above takes the event
            // itself.
            QApplication::sendEvent(line.lineEdit(), &event);
        });
    }

    void takePopup()
    {
        PopupWindow popup;
        popup.resize(dpiScaleSize(260, 160));
        auto* form = new CBaseFormEx(&popup);
        form->setTitleHeight(35);
        // No layout manages the form, so it gets the popup's area by hand. The popup must have its
        // final size before this line.
        form->setGeometry(popup.rect());
        popup.show();
        save(&popup, "popup");
    }

    void takeEmoticons()
    {
        QWidget sheet;
        sheet.setObjectName("sheet");
        sheet.setStyleSheet("QWidget#sheet { background: white; }");
        auto* grid = new QGridLayout(&sheet);
        int row = 0;
        const EmoticonGroupNames& names = emoticonGroupNames();
        for (const QString& group : {names.defaultSet, names.classic, names.largeSet, names.extraSet}) {
            // The title spans the 16 columns and moves row on to the first line of pictures.
            grid->addWidget(new QLabel(group), row++, 0, 1, 16);
            const QList<EmoData> emoticons = CEmoticonManager::instance()->getEmoticonByGroup(group);
            // Shows at most the first 32, which fill two lines of 16: number 17 lands in the
            // second line, column 1. An image that cannot be loaded leaves an empty cell.
            for (int i = 0; i < qMin(32, int(emoticons.size())); ++i) {
                auto* picture = new QLabel;
                picture->setPixmap(QPixmap(emoticons[i].imagePath)
                                       .scaled(dpiScaleSize(28, 28), Qt::KeepAspectRatio, Qt::SmoothTransformation));
                picture->setToolTip(emoticons[i].shortcut);
                grid->addWidget(picture, row + i / 16, i % 16);
            }
            // Advances by two lines even for a small group, so the titles stand in rows 0, 3, 6
            // and 9.
            row += 2;
        }
        sheet.show();
        save(&sheet, "emoticons");
    }

    QDir m_folder;
    QString m_prefix;
    // Captions and pictures in the order they were taken, held until the next writeSheet.
    QList<std::pair<QString, QImage>> m_shots;
};

int drawAtOneFactor(int argc, char** argv, const QString& folder)
{
    // Created first and so destroyed last, after the application and everything built on it.
    const Sandbox sandbox;
    // QApplication keeps references to argc and argv, which must outlive it. The parameters of
    // this function do.
    const QApplication application(argc, argv);
    QTranslator wording;
    // Looked up below the working directory. If the file is not found, tr() returns the bare keys,
    // such as "sure", and the pictures are still drawn.
    if (wording.load(QDir::current().absoluteFilePath("translations/murmel_zh_CN.qm")))
        QCoreApplication::installTranslator(&wording);
    TestHost::instance();
    Gallery gallery(folder);
    for (const Skin& skin : skins)
        gallery.takeAll(skin);
    return 0;
}

} // namespace

// Plays two roles. Started by a user, it runs itself once for each factor. Those runs find
// QT_FONT_DPI set and do the drawing.
int main(int argc, char** argv)
{
    if (argc < 2) {
        qWarning("Name a folder for the pictures.");
        return 1;
    }
    // Made absolute so that the folder stays the same one if the working directory changes later.
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(folder);
    // This check also keeps a child from starting children of its own. A user who has set the
    // variable beforehand gets pictures at that one factor only.
    if (qEnvironmentVariableIsSet("QT_FONT_DPI"))
        return drawAtOneFactor(argc, argv, folder);

    // Linux's link to the running program. Qt's own way to ask for the path needs an application
    // object, which this role does not create.
    const QString self = QFileInfo("/proc/self/exe").canonicalFilePath();
    for (int dpi : factorDpis) {
        QProcess child;
        // Starts from a copy of the current environment, because the child gets only what is in
        // this object.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_FONT_DPI", QString::number(dpi));
        child.setProcessEnvironment(environment);
        // Shows warnings from the child, such as a window that did not open, in the terminal of
        // the parent.
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(self, {folder});
        // Waits without a time limit, so the factors are drawn one after the other. A child that
        // cannot start or reports a failure ends the whole run, and later factors are not drawn.
        if (!child.waitForFinished(-1) || child.exitCode() != 0)
            return 1;
    }
    return 0;
}
