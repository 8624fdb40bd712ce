// The base of the frameless tool windows that an opener shows, tracks and forgets when they close.
#pragma once

#include <QWidget>

/// Gives a window the type, no frame and a translucent background. Further hints may be added to the type.
void makeFrameless(QWidget* window, Qt::WindowFlags type);

/// Deletes itself after it closes.
class PopupWindow : public QWidget
{
    Q_OBJECT

public:
    enum class Kind {
        Titled, ///< Can be dragged; Escape runs slot_close().
        Inline  ///< Stays where its opener put it and takes no key.
    };

    explicit PopupWindow(QWidget* parent = nullptr, Kind kind = Kind::Titled);

    void activatePopup();
    /// True from activatePopup() until the window closes.
    bool isPopupShown() const;

public slots:
    /// Closes the window on the user's wish.
    virtual void slot_close();

signals:
    /// Emitted by every close.
    void signal_close();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Kind m_kind;
    bool m_shown = false;
};
