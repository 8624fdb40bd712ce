/*
 * Puts emoticons, mentions and pasted content into the post's body. Emoticons are inserted as
 * images named by their shortcut, with the animation registered under the same name, and send()
 * later turns such images back into shortcuts. An "@" before the cursor opens the friend picker,
 * whose choice comes back through slot_appendMetionFriend(). Pasting goes through slot_paste(),
 * whether it starts from the keyboard or from the text field's own signal.
 */
#include "Forum/ForumCreateWidget.h"

#include "common/log/Log.h"
#include "composer/ComposerAttachments.h"
#include "composer/FriendSelect.h"
#include "dynamic/page/PageClipboard.h"
#include "emotion/CEmoticonManager.h"
#include "feed/Html.h"
#include "host/MurmelEventProcess.h"
#include "ui_ForumCreateWidget.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>

namespace {

bool followsMentionSign(const QTextCursor& cursor)
{
    // In "hi @" with the cursor at position 4 this looks at position 3. At the start of the text
    // it asks for position -1, for which Qt returns a null character, so the answer is false.
    return cursor.document()->characterAt(cursor.position() - 1) == '@';
}

} // namespace

void ForumCreateWidget::slot_showEmotionWidget()
{
    MurmelEventProcess::showEmoticonPicker(inputId, m_ui->pbtnEmotion->mapToGlobal(QPoint()));
}

void ForumCreateWidget::slot_selectEmoticon(const QString& senderjid, const QString& sel_index, const QString& sel_file)
{
    // The signal is shared with other inputs; the id given to showEmoticonPicker() marks the
    // choices meant for this one.
    if (senderjid != inputId)
        return;
    if (sel_file.isEmpty()) {
        logInfo("exit CChatInput::slot_selectEmoticon : sel_file.isEmpty()");
        return;
    }
    // Registered ahead of the insertion, under the name by which the inserted image refers to it.
    m_ui->textEdit->addAnimation(QUrl(sel_index), sel_file);
    m_ui->textEdit->textCursor().insertImage(sel_index);
    m_ui->textEdit->setFocus(Qt::OtherFocusReason);
}

void ForumCreateWidget::slot_cursorPosChanged()
{
    // Tests the position and not the typed key, so moving the cursor behind an existing "@" opens
    // the picker as well.
    if (followsMentionSign(m_ui->textEdit->textCursor()))
        slot_showMetionWidget();
}

void ForumCreateWidget::slot_showMetionWidget()
{
    if (m_friendPicker)
        return;
    m_friendPicker = new FriendSelect(this);
    m_friendPicker->setInputId(inputId);
    // Forgets the picker as soon as it closes, without waiting for the object to be deleted; until
    // then slot_showMetionWidget() would refuse to open another.
    connect(m_friendPicker, &FriendSelect::signal_close, this, [this] { m_friendPicker.clear(); });
    connect(m_friendPicker, &FriendSelect::signal_appendMetionFriend, this,
            &ForumCreateWidget::slot_appendMetionFriend);
    showAbove(m_friendPicker, m_ui->pbtnMetion);
}

void ForumCreateWidget::slot_appendMetionFriend(const QString& /*jid*/, const QMap<QString, QString>& frdInfoMap)
{
    if (frdInfoMap.isEmpty())
        return;

    // The mentions take the place of the "@" that opened the picker.
    QTextCursor cursor = m_ui->textEdit->textCursor();
    if (followsMentionSign(cursor)) {
        // Dropping the selection first leaves just the "@" between anchor and position, and
        // insertText() replaces exactly that. Without an "@", the text goes in at the cursor, in
        // place of whatever is selected.
        cursor.clearSelection();
        cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    }
    cursor.insertText(m_attachments->mentions().add(frdInfoMap));
    m_ui->textEdit->setFocus(Qt::OtherFocusReason);
}

bool ForumCreateWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->textEdit && event->type() == QEvent::KeyPress) {
        const auto* const press = static_cast<QKeyEvent*>(event);
        // Testing for the one flag lets further modifiers through, so Ctrl+Shift+V pastes this way
        // too.
        if (press->key() == Qt::Key_V && press->modifiers().testFlag(Qt::ControlModifier)) {
            slot_paste();
            // Stops the event here; otherwise the text field would paste the same content a second
            // time.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ForumCreateWidget::slot_paste()
{
    const QMimeData* const content = QGuiApplication::clipboard()->mimeData();
    // The order matters: the null check guards the rest, and pasteEmoticons() already inserts when
    // it succeeds. Content with emoticons is therefore pasted even if it also carries files.
    if (!content || pasteEmoticons(content->html()) || holdsOnlyFiles(*content))
        return;

    // These characters stand for embedded objects in plain text. Content made of nothing else
    // becomes empty and is not inserted.
    const QString text = content->text().remove(QChar::ObjectReplacementCharacter);
    if (!text.isEmpty())
        m_ui->textEdit->textCursor().insertText(text.trimmed());
}

/// Inserts the HTML without its other pictures. False, and nothing is inserted, when it holds no emoticon.
bool ForumCreateWidget::pasteEmoticons(const QString& html)
{
    // The callback registers the animation and returns the tag that takes the emoticon's place.
    // The shortcut is escaped because it stands inside a quoted attribute.
    const QString kept = withEmoticonsOnly(html, [this](const QString& shortcut) {
        m_ui->textEdit->addAnimation(QUrl(shortcut), CEmoticonManager::instance()->imagePathByShortcut(shortcut));
        return QStringLiteral(R"(<img src = "%1" />)").arg(Html::escaped(shortcut).toString());
    });
    if (kept.isEmpty())
        return false;
    m_ui->textEdit->textCursor().insertHtml(kept);
    return true;
}
