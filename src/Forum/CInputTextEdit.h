// The editor of a new forum post's body, in which emoticons move.
#pragma once

#include <QHash>
#include <QTextEdit>
#include <QUrl>

class QMovie;

/// Inserts nothing that is pasted or dropped: its owner decides what of that belongs in a post.
class CInputTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit CInputTextEdit(QWidget* parent = nullptr);

    /// Plays the file in place of every picture that the document holds under the URL.
    void addAnimation(const QUrl& url, const QString& fileName);
    void animateclear();

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void slot_clear();

signals:
    /// The user's send key was pressed.
    void signal_send();
    /// Paste was chosen from the context menu.
    void signal_paste();
    void signal_acceptDrop(const QString& dropHtml, const QString& dropText);
    void signal_sendFile(const QString& strFilePath);
    /// The input method reported a text that is still being composed.
    void signal_commitStrIsEmpty();

    // Never emitted.
    void signal_unDo();
    void signal_addEmotions(QStringList& emotions);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private slots:
    void animate(int frame);

private:
    void filterInputMethod(QInputMethodEvent& event);
    bool filterReturnKey(const QKeyEvent& key);
    bool isSelectionCopyable() const;

    QHash<QMovie*, QUrl> m_animations;
};
