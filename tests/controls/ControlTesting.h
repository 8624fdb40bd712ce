// What the tests of the controls share: finding, clicking and looking at widgets.
#pragma once

#include "common/CommonFun.h"
#include "data/SysUIData.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

template <typename Widget = QWidget>
Widget* child(const QWidget& parent, const char* name = nullptr)
{
    auto* found = parent.findChild<Widget*>(name);
    if (!found)
        qFatal("There is no widget named %s", name);
    return found;
}

/// Clicks the QPushButton inside one of the wrapped buttons.
inline void clickButton(const QWidget& wrapper, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(child<QPushButton>(wrapper), button);
}

inline bool showAndActivate(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

inline void paste(QWidget* target, const QString& text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
}

/// Types a text that no key of a Latin keyboard gives.
inline void typeText(QWidget* target, const QString& text)
{
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

inline void sendEvent(QWidget* target, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(target, &event);
}

/// Acts as the user once the dialog's own event loop runs. A dialog that this leaves open fails the test.
inline void whenRunning(QWidget& dialog, const std::function<void()>& act)
{
    QTimer::singleShot(0, &dialog, [&dialog, act] {
        act();
        if (dialog.isVisible()) {
            dialog.hide();
            QFAIL("The dialog is still open");
        }
    });
}

inline QString colorAt(QWidget& widget, int x, int y)
{
    return widget.grab().toImage().pixelColor(x, y).name();
}

inline void restoreDefaultSkin()
{
    *CommonFun::themeData() = SysUIData::defaultSkin();
}
